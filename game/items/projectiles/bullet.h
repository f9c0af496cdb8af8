// Bullets and pellets, which arrive at once.
#pragma once

#include "game/records/shot.h"

void fire_bullet(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& shot);
void fire_shotgun(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& pellet, int count);
void fire_explosive_bullet(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& shot);

// A bullet from a gun that shoots on behalf of another, who may be gone.
void fire_bullet_for(GameEntity* attacker, GameEntity* gun, Vec3 start, Vec3 dir, const BulletShot& shot);
