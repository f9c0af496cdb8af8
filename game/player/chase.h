// A spectator riding behind another player.
#pragma once

#include "game/engine/basics.h"

void ChaseNext(GameEntity* spectator);
void ChasePrev(GameEntity* spectator);
