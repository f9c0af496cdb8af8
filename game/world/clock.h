// Timers, clocks and the characters that show them.
#pragma once

#include "game/engine/basics.h"

void SP_func_timer(GameEntity* self);
void SP_func_clock(GameEntity* self);
void SP_target_character(GameEntity* self);
void SP_target_string(GameEntity* self);
