// Brushes that follow a path of corners.
#pragma once

#include "game/engine/basics.h"

void SP_func_train(GameEntity* self);
void SP_trigger_elevator(GameEntity* self);
