/*
 * Launches plain and homing rockets and carries out what happens when one hits. Both kinds share
 * one touch handler: begin_impact decides whether the contact counts, rocket_impact deals the
 * harm, and end_in_explosion comes last because the steps before it still read the rocket's
 * fields. rocket_impact can also be called from outside and leaves the rocket itself in place, so
 * its caller has to finish it.
 */
#include "game/items/projectiles/rocket.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/world/gibs.h"

namespace {

constexpr std::uint32_t SURFACES_WITHOUT_DEBRIS =
    SURFACE_WARP | SURFACE_TRANSLUCENT_33 | SURFACE_TRANSLUCENT_66 | SURFACE_FLOWING;
constexpr int MOST_DEBRIS = 4;
constexpr float DEBRIS_SPEED = 2;

void chip_wall(const GameEntity* rocket, const Contact& contact)
{
    if (!single_player() || !contact.has_surface || (contact.surface_flags & SURFACES_WITHOUT_DEBRIS))
        return;
    // The upper bound is left out of the draw, hence the + 1: there are 0 to 4 pieces, and a wall
    // may shed none.
    for (int pieces = random_below(MOST_DEBRIS + 1); pieces > 0; --pieces)
        ThrowDebris(rocket, DEBRIS_SMALL, DEBRIS_SPEED, rocket->s.origin);
}

void rocket_touch(GameEntity* rocket, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(rocket, other, contact))
        return;
    rocket_impact(rocket, other, contact);
    end_in_explosion(rocket, ROCKET_EXPLOSION);
}

constexpr ProjectileKind ROCKET = rocket_kind("rocket", saved<rocket_touch>);
constexpr ProjectileKind HOMING_ROCKET = rocket_kind("homing", saved<rocket_touch>);

} // namespace

void rocket_impact(GameEntity* rocket, GameEntity* other, const Contact& contact)
{
    // Debris is for a contact on which strike dealt no blow.
    if (!strike(rocket, other, contact, {.damage = rocket->dmg, .means = mod_rocket}))
        chip_wall(rocket, contact);
    T_RadiusDamage(rocket, if_present(rocket->owner), static_cast<float>(rocket->splash_dmg), other,
                   rocket->splash_radius, mod_r_splash);
}

void fire_rocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot)
{
    launch_missile(spawn_rocket(shooter, start, dir, shot, ROCKET));
}

// Physics does the steering. Nobody is warned: there is no line to step out of.
void fire_homing(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot)
{
    GameEntity* rocket = spawn_rocket(shooter, start, dir, shot, HOMING_ROCKET);
    // This replaces the movetype that the rocket was spawned with, before it is linked into the
    // world.
    rocket->movetype = MOVE_HOMING;
    gi.linkentity(rocket);
}
