// The railgun's slug.
#pragma once

#include "game/records/shot.h"

// Without a shooter there is only the trail.
void fire_rail(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int kick);
