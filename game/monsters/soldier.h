// The four kinds of soldier.
#pragma once

#include "game/engine/basics.h"

// Declares five spawn functions: four give a fixed kind, and SP_monster_soldier_ss draws between
// two.
void SP_monster_soldier_light(GameEntity* self);
void SP_monster_soldier(GameEntity* self);
void SP_monster_soldier_ss(GameEntity* self);
void SP_monster_soldier_ss_normal(GameEntity* self);
void SP_monster_soldier_tech(GameEntity* self);
