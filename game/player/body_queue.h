// The corpses that players leave behind, in a ring of reserved slots.
#pragma once

#include "game/engine/basics.h"

void InitBodyQue();

// Unlinks the player and puts a copy of its body in the place of the oldest corpse.
void CopyToBodyQue(GameEntity* player);
