// The gore that a map places.
#pragma once

#include "game/engine/basics.h"

void SP_misc_gib_arm(GameEntity* self);
void SP_misc_gib_leg(GameEntity* self);
void SP_misc_gib_head(GameEntity* self);
void SP_misc_deadsoldier(GameEntity* self);
void SP_misc_blood(GameEntity* self);
