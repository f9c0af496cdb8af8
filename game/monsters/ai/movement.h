// A monster's steps. It does not walk by velocity: each step is tried against the world, and made or refused.
// A step touches triggers, so the monster may be dead or freed afterwards.
#pragma once

#include "game/engine/basics.h"

// One step along the yaw; true when it moved.
bool M_walkmove(GameEntity* self, float yaw, float dist);

// One step towards goalentity, or around what is in the way.
void M_MoveToGoal(GameEntity* self, float dist);

// Turns towards goal_yaw by at most turn_speed.
void M_ChangeYaw(GameEntity* self);

// Makes the yaw its goal and turns, unless it is firing blind.
void turn_towards(GameEntity* self, float yaw);

// Faces the yaw at once.
void snap_to_yaw(GameEntity* self, float yaw);

// Whether it faces within 45 degrees of goal_yaw.
bool FacingIdeal(const GameEntity* self);

// Whether all four corners have floor under them.
bool M_CheckBottom(const GameEntity* self);
