// The flyer and the kamikaze flyer.
#pragma once

#include "game/engine/basics.h"

void SP_monster_flyer(GameEntity* self);
void SP_monster_flyer_normal(GameEntity* self);
void SP_monster_kamikaze(GameEntity* self);
