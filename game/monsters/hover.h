// The hover.
#pragma once

#include "game/engine/basics.h"

void SP_monster_hover(GameEntity* self);
