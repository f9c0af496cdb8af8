// The pulse rifle's bouncing bolt.
#pragma once

#include "game/records/shot.h"

void fire_pulserifle(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, std::uint32_t effect);
