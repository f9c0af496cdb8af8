// Sliding and rotating doors, and moving water.
#pragma once

#include "game/engine/basics.h"

void SP_func_door(GameEntity* self);
void SP_func_door_rotating(GameEntity* self);
void SP_func_water(GameEntity* self);

// What secret doors share with these.
void set_door_sounds(GameEntity* self);
void door_use_areaportals(const GameEntity* self, bool open);

// A door that something else opens shows its message, if it has one, to players who touch it.
void show_message_on_touch(GameEntity* self);
