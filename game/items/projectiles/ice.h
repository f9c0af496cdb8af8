// The freeze gun's block of ice.
#pragma once

#include "game/records/shot.h"

void CreateIce(GameEntity* player);
void IceThink(GameEntity* ice);
void ThrowIce(GameEntity* player);
