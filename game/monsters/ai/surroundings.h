// The ground under a monster and the liquid around it.
#pragma once

#include "game/engine/basics.h"

void M_CheckGround(GameEntity* self);
void M_droptofloor(GameEntity* self);
