// Lightning and the piercing laser.
#pragma once

#include "game/records/shot.h"

void fire_lightning(GameEntity* shooter, Vec3 start, Vec3 dir, int damage);
void fire_laser(GameEntity* shooter, Vec3 start, Vec3 dir, int damage);
