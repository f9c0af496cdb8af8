// The BFG's ball.
#pragma once

#include "game/records/shot.h"

void fire_bfg(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius);

constexpr const char* BFG_BLAST_SOUND = "weapons/bfg__x1b.wav";
constexpr float BFG_BLAST_RADIUS = 100; // of the first blast, where it lands

// Turns the projectile into the BFG's great flash. A frame later that deals splash_dmg within splash_radius
// to all that both it and its owner can see.
void become_bfg_explosion(GameEntity* projectile);
