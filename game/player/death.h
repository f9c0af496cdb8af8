// A player's death.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

void player_die(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point);
