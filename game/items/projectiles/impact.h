// What a projectile does when it meets something. A shooter can be removed, or leave the game, while its
// shot is under way: everything here allows for that, and credits the world instead.
#pragma once

#include "game/engine/tables.h"
#include "game/records/callbacks.h"
#include "game/records/damage.h"

// The entity while it exists, else null: the way to name an attacker that was remembered across frames.
GameEntity* if_present(GameEntity* ent);

// Lets monsters hear the impact of a shot, if its shooter is a player who is still there.
void make_impact_noise(GameEntity* shooter, Vec3 point);

// How a touch callback starts. False when there is no more to do: the projectile met its owner, or it met
// the sky and has been freed. The second also makes the owner's impact noise.
[[nodiscard]] bool begin_touch(GameEntity* projectile, const GameEntity* other, const Contact& contact);
[[nodiscard]] bool begin_impact(GameEntity* projectile, const GameEntity* other, const Contact& contact);

struct Hit {
    int damage = 0;
    int knockback = 0;
    std::uint32_t flags = 0; // DMGFLAG_
    MeansOfDeath means = mod_unknown;
};

// Hurts the target where the projectile is and pushes it along its flight, crediting the owner or another.
// False, and nothing happens, when the target takes no damage.
bool strike(GameEntity* projectile, GameEntity* target, const Contact& contact, const Hit& hit);
bool strike_for(GameEntity* attacker, GameEntity* projectile, GameEntity* target, const Contact& contact,
                const Hit& hit);

// The whole touch of a blaster bolt or a plasma bullet: it hurts what it meets, or splashes on it, and is
// gone.
void energy_shot_touch(GameEntity* shot, GameEntity* other, const Contact& contact, MeansOfDeath means);

// The blow that a projectile's explosion deals to its enemy, the one that it hit: dmg, less half a point for
// each unit to the enemy's centre. The damage is 0 or less when there is none to deal.
Blow direct_blast(GameEntity* projectile, MeansOfDeath means);

// The harm of an explosion: the impact noise, the direct blast, and dmg for all others within splash_radius.
// Shows nothing and leaves the projectile in place.
void detonate(GameEntity* projectile, MeansOfDeath direct, MeansOfDeath splash);

// Radius damage at a bare point. Shows nothing.
void SpawnExplosion(Vec3 point, GameEntity* attacker, MeansOfDeath means, float damage, float radius);

struct ExplosionLook {
    bool differs_in_liquid = false;
    bool differs_on_ground = false;
    Multicast to = MULTICAST_HEARING;
};

constexpr ExplosionLook GRENADE_EXPLOSION{.differs_in_liquid = true, .differs_on_ground = true};
constexpr ExplosionLook ROCKET_EXPLOSION{.differs_in_liquid = true};
constexpr ExplosionLook DEVICE_EXPLOSION{.differs_on_ground = true, .to = MULTICAST_SEEING}; // mine, sentry

// A little way back along the flight, so that an explosion is not drawn inside the wall.
Vec3 explosion_point(const GameEntity* projectile);

// Shows the explosion at that point. The second also frees the projectile.
void show_explosion(const GameEntity* projectile, const ExplosionLook& look);
void end_in_explosion(GameEntity* projectile, const ExplosionLook& look);

// Glues the projectile to the host, and stops its spin. Changes nothing for one that is stuck already.
// Once the host is gone, physics makes it MOVE_TOSS.
void Stick(GameEntity* projectile, GameEntity* host);

// For a host that starts a new life in the same slot: what is stuck in it drops off and forgets it.
void shake_off_projectiles(const GameEntity* host);

// For a player who leaves: its shots, fires and devices forget it, or they would serve the next in its slot.
void disown_projectiles(const GameEntity* player);

// The angles at which a model stands on a surface.
Vec3 angles_on_surface(Vec3 normal);
