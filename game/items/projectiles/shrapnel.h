// Flak and shrapnel: pieces that bounce about and hurt while they move.
#pragma once

#include "game/records/shot.h"

void fire_flakcannon(GameEntity* shooter, Vec3 start, Vec3 dir, int count, int speed);

// One tumbling, smoking piece of a bomb, which is gone after a few seconds. The owner may be null.
void throw_shrapnel(GameEntity* owner, Vec3 origin, Vec3 velocity);
