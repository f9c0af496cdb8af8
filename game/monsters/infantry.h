// The infantry soldier.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

void SP_monster_infantry(GameEntity* self);

// A turret's driver is one too.
void infantry_stand(GameEntity* self);
void infantry_die(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point);
