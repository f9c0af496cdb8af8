// Teleporter pads.
#pragma once

#include "game/engine/basics.h"

void SP_misc_teleporter(GameEntity* self);
void SP_misc_teleporter_dest(GameEntity* self);
