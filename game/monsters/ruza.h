// Ruza, the first of the two final bosses.
#pragma once

#include "game/engine/basics.h"

void SP_monster_ruza(GameEntity* self);
