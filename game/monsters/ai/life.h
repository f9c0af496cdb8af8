// A monster's start, its death and its return.
#pragma once

#include "game/engine/basics.h"

void monster_use(GameEntity* self, GameEntity* other, GameEntity* activator);
void monster_death_use(GameEntity* self);
void SetMonsterRespawn(GameEntity* self);
void MonsterRespawn(GameEntity* self);
