// The berserker.
#pragma once

#include "game/engine/basics.h"

void SP_monster_berserk(GameEntity* self);
