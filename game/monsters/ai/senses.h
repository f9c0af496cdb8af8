// What a monster notices, and whom it turns on.
#pragma once

#include "game/engine/basics.h"

// Picks the one player that monsters look for in this frame.
void AI_SetSightClient();

bool visible(const GameEntity* self, const GameEntity* other);
bool infront(const GameEntity* self, const GameEntity* other);

bool FindTarget(GameEntity* self);
void FoundTarget(GameEntity* self);
