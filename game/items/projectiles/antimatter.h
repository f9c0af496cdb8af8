// The antimatter cannon's shot.
#pragma once

#include "game/records/shot.h"

void fire_asha(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& shot);
