// Shell casings and bullet holes.
#pragma once

#include "game/records/shot.h"

void eject_shell(GameEntity* shooter, Vec3 origin, Vec3 velocity);
