// The mutant and the demon mutant.
#pragma once

#include "game/engine/basics.h"

void SP_monster_mutant(GameEntity* self);
void SP_monster_mutant_normal(GameEntity* self);
void SP_monster_mutant_demon(GameEntity* self);
