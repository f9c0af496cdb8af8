// The positron beam and its growing ball.
#pragma once

#include "game/records/shot.h"

void PositronBeamFire(GameEntity* shooter, Vec3 start, Vec3 dir);
void MakePositron(GameEntity* owner, GameEntity* ignore, Vec3 point, float delay);
