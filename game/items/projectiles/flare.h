// Flares.
#pragma once

#include "game/records/shot.h"

// Launches one flare, which hurts what it touches until it ends.
void fire_flaregun(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed);
