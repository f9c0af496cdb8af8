// A monster's start, what its death sets off, and its return.
#pragma once

#include "game/engine/basics.h"

// Gives it the item that the map's "item" key names, to drop at its death.
void take_item_from_map(GameEntity* self);

// Stands until something wakes it.
void stand_for_good(GameEntity* self);

void monster_use(GameEntity* self, GameEntity* other, GameEntity* activator);

// Drops its item and fires its targets.
void monster_death_use(GameEntity* self);

// Sets MonsterRespawn as its think, 10 to 90 s from now if it has a respawn function.
void SetMonsterRespawn(GameEntity* self);

// At the hardest skill the monster returns to where it first started. Otherwise a head is cleared away.
void MonsterRespawn(GameEntity* self);

// Rids a body of what would hamper its next life. Comes before its spawn function is run again.
void shed_death(GameEntity* self);
