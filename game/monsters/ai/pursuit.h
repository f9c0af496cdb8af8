// Following an enemy that is out of sight: to where it was last seen, then along the players' trail.
#pragma once

#include "game/engine/basics.h"

// Puts off the moment at which it gives the search up.
void renew_search(GameEntity* self);
bool search_is_over(const GameEntity* self);

// One step of the pursuit. May free the monster.
void pursue(GameEntity* self, float dist);
