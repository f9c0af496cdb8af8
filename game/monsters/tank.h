// The tank and the Korthal.
#pragma once

#include "game/engine/basics.h"

void SP_monster_tank(GameEntity* self); // always a Korthal
void SP_monster_tank_normal(GameEntity* self);
void SP_monster_korthal(GameEntity* self);
