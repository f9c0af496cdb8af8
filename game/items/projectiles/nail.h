// Nails.
#pragma once

#include "game/records/shot.h"

// The nail deals damage on touch, with means as the cause.
void fire_nail(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, MeansOfDeath means);
