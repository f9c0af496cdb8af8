// Things that blow up.
#pragma once

#include "game/records/callbacks.h"

void SP_func_explosive(GameEntity* self);
void SP_misc_explobox(GameEntity* self);

// Lets a player or a monster push it along the floor.
void barrel_touch(GameEntity* self, GameEntity* other, const Contact& contact);

// Both show an explosion and free the entity; the first sends a flag or a tech home instead.
void BecomeExplosion1(GameEntity* self);
void BecomeExplosion2(GameEntity* self);
