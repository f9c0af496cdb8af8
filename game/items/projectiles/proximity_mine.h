// Proximity mines.
#pragma once

#include "game/records/shot.h"

// Multipliers of 2, 4 and 8 also shorten the mine's life.
void fire_proxgrenade(GameEntity* shooter, Vec3 start, Vec3 dir, int damage_multiplier, int speed);
