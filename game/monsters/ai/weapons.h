// The monsters' weapons: each fires a player's kind of shot along a unit vector and shows the muzzle flash.
// A shot that arrives at once may free anything, even the monster that fired it.
#pragma once

#include "game/records/shot.h"

// What most machine guns and shotguns scatter.
constexpr Spread MONSTER_BULLET_SPREAD{.horizontal = 300, .vertical = 500};
constexpr Spread MONSTER_PELLET_SPREAD{.horizontal = 1000, .vertical = 500};
constexpr int MONSTER_PELLETS = 12;

// What the infantry, the gunner and the actors fire.
constexpr BulletShot LIGHT_BULLET{.damage = 3, .kick = 4, .spread = MONSTER_BULLET_SPREAD};

// What a projectile does and how fast it flies. Its blast follows from the damage.
struct Missile {
    int damage = 0;
    int speed = 0;
};

void monster_fire_bullet(GameEntity* self, Vec3 start, Vec3 dir, const BulletShot& shot, int flash);
void monster_fire_shotgun(GameEntity* self, Vec3 start, Vec3 dir, const BulletShot& pellet, int count,
                          int flash);
void monster_fire_blaster(GameEntity* self, Vec3 start, Vec3 dir, Missile bolt, int flash,
                          std::uint32_t effect);
void monster_fire_grenade(GameEntity* self, Vec3 start, Vec3 dir, Missile grenade, int flash);
void monster_fire_rocket(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash);
void monster_fire_flamerocket(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash);
void monster_fire_homingrocket(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash);
void monster_fire_perforator(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash);
void monster_fire_bfg(GameEntity* self, Vec3 start, Vec3 dir, Missile ball, float damage_radius, int flash);

// Only flashes when the muzzle is in a wall.
void monster_fire_railgun(GameEntity* self, Vec3 start, Vec3 dir, int damage, int kick, int flash);
