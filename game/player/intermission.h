// The pause between two levels.
#pragma once

#include "game/engine/basics.h"

void BeginIntermission(const GameEntity* exit);
void MoveClientToIntermission(GameEntity* player);
