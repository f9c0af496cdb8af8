// The napalm grenade and rocket, and the flamethrower's flame.
#pragma once

#include "game/records/shot.h"

void fire_flamegrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
void fire_flamerocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
void fire_flame(GameEntity* shooter, Vec3 start, Vec3 dir, int speed);
