// The ships that fly past, and the bomb that one of them drops.
#pragma once

#include "game/engine/basics.h"

void SP_misc_viper(GameEntity* self);
void SP_misc_viper_bomb(GameEntity* self);
void SP_misc_bigviper(GameEntity* self);
void SP_misc_strogg_ship(GameEntity* self);
