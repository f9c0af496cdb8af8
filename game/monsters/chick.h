// The chick and the fire chick.
#pragma once

#include "game/engine/basics.h"

void SP_monster_chick(GameEntity* self);
void SP_monster_chick_normal(GameEntity* self);
void SP_monster_chick_fire(GameEntity* self);
