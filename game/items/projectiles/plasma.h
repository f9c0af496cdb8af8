// Plasma bullets.
#pragma once

#include "game/records/shot.h"

// The shot scatters along right and up, around dir.
void fire_plasma(GameEntity* shooter, Vec3 start, Vec3 dir, Vec3 right, Vec3 up, int damage, int speed);
