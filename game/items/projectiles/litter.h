// Shell casings and bullet holes.
#pragma once

#include "game/records/shot.h"

void eject_shell(GameEntity* shooter, Vec3 origin, Vec3 velocity);

// The hole moves with what it is in.
void create_bullethole(GameEntity* struck, Vec3 point, Vec3 normal);
