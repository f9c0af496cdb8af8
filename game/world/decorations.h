// Things that are there to be looked at.
#pragma once

#include "game/engine/basics.h"

void SP_viewthing(GameEntity* self);
void SP_misc_banner(GameEntity* self);
void SP_misc_satellite_dish(GameEntity* self);
void SP_misc_blackhole(GameEntity* self);
void SP_misc_eastertank(GameEntity* self);
void SP_misc_easterchick(GameEntity* self);
void SP_misc_easterchick2(GameEntity* self);
void SP_monster_commander_body(GameEntity* self);
