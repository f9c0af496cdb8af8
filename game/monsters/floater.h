// The floater.
#pragma once

#include "game/engine/basics.h"

void SP_monster_floater(GameEntity* self);
