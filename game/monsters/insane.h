// The insane prisoners.
#pragma once

#include "game/engine/basics.h"

void SP_misc_insane(GameEntity* self);
