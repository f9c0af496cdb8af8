// Flak and shrapnel.
#pragma once

#include "game/records/shot.h"

void fire_flakcannon(GameEntity* shooter, Vec3 start, Vec3 dir, int count, int speed);
