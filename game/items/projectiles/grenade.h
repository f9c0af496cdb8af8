// Launched and thrown grenades.
#pragma once

#include "game/records/shot.h"

void fire_grenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
void fire_grenade2(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot, bool held);
void fire_grenade3(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);
