// The ball that explodes at every bounce.
#pragma once

#include "game/records/shot.h"

void fire_buckyball(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius);
