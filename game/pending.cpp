// Do-nothing bodies for the functions that are called but have yet to be written. This file only shrinks.
// clang-format off

#include "game/monsters/boss_statue.h"
void SP_monster_boss3_stand(GameEntity*) {}

#include "game/monsters/flying_boss.h"
void SP_monster_boss2(GameEntity*) {}

#include "game/monsters/ruza.h"
void SP_monster_ruza(GameEntity*) {}

#include "game/monsters/supertank.h"
void SP_monster_supertank(GameEntity*) {}

#include "game/monsters/tank.h"
void SP_monster_tank(GameEntity*) {}
void SP_monster_tank_normal(GameEntity*) {}
void SP_monster_korthal(GameEntity*) {}
