// A monster's blow at its enemy.
#pragma once

#include "game/records/shot.h"

// aim is the range, the offset to the side and the height. True when a creature was struck.
bool fire_hit(GameEntity* attacker, Vec3 aim, int damage, int kick);
