// The banners and teleporters of capture-the-flag maps.
#pragma once

#include "game/engine/basics.h"

void SP_misc_ctf_banner(GameEntity* self);
void SP_misc_ctf_small_banner(GameEntity* self);
void SP_trigger_teleport(GameEntity* self);
void SP_info_teleport_destination(GameEntity* self);
