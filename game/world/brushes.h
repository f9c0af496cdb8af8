// Brushes that turn, convey, appear, fall or kill.
#pragma once

#include "game/engine/basics.h"

void SP_func_rotating(GameEntity* self);
void SP_func_conveyor(GameEntity* self);
void SP_func_wall(GameEntity* self);
void SP_func_object(GameEntity* self);
void SP_func_killbox(GameEntity* self);
void SP_func_areaportal(GameEntity* self);
