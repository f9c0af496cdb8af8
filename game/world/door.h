// Sliding and rotating doors, and moving water.
#pragma once

#include "game/engine/basics.h"

void SP_func_door(GameEntity* self);
void SP_func_door_rotating(GameEntity* self);
void SP_func_water(GameEntity* self);
