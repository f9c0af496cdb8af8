// The rocket that bores into its victim.
#pragma once

#include "game/records/shot.h"

void fire_perforator(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
