// What blows up: breakable brushes and barrels, and the explosion that takes an entity's place.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/damage.h"

void SP_func_explosive(GameEntity* self);
void SP_misc_explobox(GameEntity* self);

// Lets a player or a monster push it along the floor.
void barrel_touch(GameEntity* self, GameEntity* other, const Contact& contact);

// Both show an explosion and free the entity. The first sends a dropped flag or a tech home instead, and
// leaves a flag's base as it is.
void BecomeExplosion1(GameEntity* self);
void BecomeExplosion2(GameEntity* self);

// A blast of the entity's dmg around its origin, which reaches a little farther than that many units.
void deal_blast(GameEntity* self, GameEntity* attacker, MeansOfDeath means);
