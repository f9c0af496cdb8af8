// Bombs that are fixed to a wall and watch a beam.
#pragma once

#include "game/records/shot.h"

// False when no wall is near enough.
bool fire_tripbomb(GameEntity* shooter, Vec3 start, Vec3 dir, float arm_delay, float damage, float radius);
bool fire_lasertripbomb(GameEntity* shooter, Vec3 start, Vec3 dir, float arm_delay, float damage,
                        float radius);
