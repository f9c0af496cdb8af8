// A monster's steps.
#pragma once

#include "game/engine/basics.h"

bool M_walkmove(GameEntity* self, float yaw, float dist);

// Whether all four corners have floor under them.
bool M_CheckBottom(const GameEntity* self);
