// The points that guide monsters and trains, and bare markers.
#pragma once

#include "game/engine/basics.h"

void SP_path_corner(GameEntity* self);
void SP_point_combat(GameEntity* self);
void SP_info_null(GameEntity* self);
void SP_info_notnull(GameEntity* self);
