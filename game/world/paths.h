// The points that guide monsters and trains, and bare markers.
#pragma once

#include "game/records/callbacks.h"

void SP_path_corner(GameEntity* self);
void SP_point_combat(GameEntity* self);
void SP_info_null(GameEntity* self);
void SP_info_notnull(GameEntity* self);

// On a path corner: whoever follows the path jumps onto it.
constexpr std::uint32_t CORNER_TELEPORT = 1;

// Links the entity as an invisible trigger that reaches so far to each side.
void place_waypoint(GameEntity* self, Saved<Touch> touch, Vec3 reach);

// G_UseTargets with the entity's pathtarget, if it has one, in place of its target.
void use_pathtarget(GameEntity* self, GameEntity* activator);
