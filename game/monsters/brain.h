// The brain.
#pragma once

#include "game/engine/basics.h"

void SP_monster_brain(GameEntity* self);
