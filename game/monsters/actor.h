// Actors, which walk a path and say their lines.
#pragma once

#include "game/engine/basics.h"

void SP_misc_actor(GameEntity* self);
void SP_target_actor(GameEntity* self);
