// The medic.
#pragma once

#include "game/engine/basics.h"

void SP_monster_medic(GameEntity* self);
