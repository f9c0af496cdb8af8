// The blood drainer's dart.
#pragma once

#include "game/records/shot.h"

void fire_blooddrainer(GameEntity* shooter, Vec3 start, Vec3 dir, int damage);
