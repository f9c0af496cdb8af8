// Map turrets, manned by a driver or a player.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

// A spawn flag on the breach by which its driver asks for a shot.
constexpr std::uint32_t TURRET_FIRE_REQUEST = 0x10000;

void SP_turret_breach(GameEntity* self);
void SP_turret_base(GameEntity* self);

// Every frame for the turret that a player rides.
void turret_client_check(GameEntity* turret);

// Frees the turret that the player rides, if any.
void release_turret(GameEntity* player);

// The first member of the turret's team, whose keys choose the weapon. A part without a team is its own.
GameEntity* turret_master(GameEntity* part);

// The seconds between two shots of a driver.
float turret_firing_interval(GameEntity* breach);

// Leaves the turret unmanned, with its barrel level.
void vacate_turret(GameEntity* breach);

// Brings the pitch and the yaw into 0..360.
Vec3 AnglesNormalize(Vec3 angles);
