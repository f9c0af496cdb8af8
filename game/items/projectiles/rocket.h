// Plain and homing rockets.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/shot.h"

void fire_rocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
void fire_homing(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);

// The harm of a rocket: dmg for what it hit or debris off a wall, and splash_dmg for all others around.
void rocket_impact(GameEntity* rocket, GameEntity* other, const Contact& contact);
