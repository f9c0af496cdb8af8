// The parasite.
#pragma once

#include "game/engine/basics.h"

void SP_monster_parasite(GameEntity* self);
