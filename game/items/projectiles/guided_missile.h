// The missile that its player steers.
#pragma once

#include "game/records/shot.h"

void fire_guidedrocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);

// Stops the missile, which explodes a frame later.
void GuidedRocket_Think(GameEntity* missile);

// Gives the player its view back, if it steers one.
void RemoveGuided(GameEntity* player);
