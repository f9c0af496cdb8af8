// The gunner.
#pragma once

#include "game/engine/basics.h"

void SP_monster_gunner(GameEntity* self);
