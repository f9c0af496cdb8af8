// The grenades that do more than explode.
#pragma once

#include "game/records/shot.h"

// Bursts into six smaller grenades.
void fire_clustergrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
// Sends out a ring of ten rail shots.
void fire_railgrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
// Clings to what it touches until its timer runs out.
void fire_stickinggrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
void fire_bfgrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
