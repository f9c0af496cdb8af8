// The points that players passed, which monsters follow.
#pragma once

#include "game/engine/basics.h"

void PlayerTrail_Init();

// The marker that a monster should head for; null where there is no trail.
GameEntity* PlayerTrail_PickFirst(const GameEntity* monster);
GameEntity* PlayerTrail_PickNext(const GameEntity* monster);

// Lays a marker where the player stood last frame, once it has lost sight of the newest one.
void extend_trail(const GameEntity* player);
