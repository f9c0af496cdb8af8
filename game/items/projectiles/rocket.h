// Plain and homing rockets.
#pragma once

#include "game/records/shot.h"

void fire_rocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
void fire_homing(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
