// The BFG's ball.
#pragma once

#include "game/records/shot.h"

void fire_bfg(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius);
