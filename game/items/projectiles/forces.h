// The weapons that move things: the vortex, the vacuum maker and the airfist.
#pragma once

#include "game/records/shot.h"

void fire_energyvortex(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius);
void fire_vacuummaker(GameEntity* shooter, Vec3 start, Vec3 dir);

// The shooter is a player, whom the recoil throws back.
void fire_airfist(GameEntity* shooter, Vec3 start, Vec3 angles, int damage, int kick, float radius,
                  float recoil);
