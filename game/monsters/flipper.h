// The flipper.
#pragma once

#include "game/engine/basics.h"

void SP_monster_flipper(GameEntity* self);
