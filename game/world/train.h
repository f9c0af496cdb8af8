// Brushes that follow a path of corners.
#pragma once

#include "game/engine/basics.h"

void SP_func_train(GameEntity* self);
void SP_trigger_elevator(GameEntity* self);

// The flying ships follow their corners as trains do.
void func_train_find(GameEntity* self);
void train_use(GameEntity* self, GameEntity* other, GameEntity* activator);

// A fatal error can cut an arrival at a corner short. Each map starts with none under way.
void reset_train_arrivals();
