// A map's lasers.
#pragma once

#include "game/engine/basics.h"

void SP_target_laser(GameEntity* self);
