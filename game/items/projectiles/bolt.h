// Blaster bolts.
#pragma once

#include "game/records/shot.h"

// Launches one bolt along dir; hyper picks the means of death.
void fire_blaster(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, std::uint32_t effect,
                  bool hyper);
