// The boss statue.
#pragma once

#include "game/engine/basics.h"

void SP_monster_boss3_stand(GameEntity* self);
