// Platforms.
#pragma once

#include "game/engine/basics.h"

// Starts raised if it has a targetname, otherwise lowered.
void SP_func_plat(GameEntity* self);
