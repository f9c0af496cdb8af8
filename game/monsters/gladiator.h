// The gladiator.
#pragma once

#include "game/engine/basics.h"

void SP_monster_gladiator(GameEntity* self);
