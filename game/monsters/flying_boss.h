// The flying boss.
#pragma once

#include "game/engine/basics.h"

void SP_monster_boss2(GameEntity* self);
