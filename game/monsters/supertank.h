// The supertank.
#pragma once

#include "game/engine/basics.h"

void SP_monster_supertank(GameEntity* self);
