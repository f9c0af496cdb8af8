/*
 * Launches three projectiles that set things alight. The grenade and the rocket end alike: a
 * blast, a cloud of flames at the same spot, then the explosion that replaces the entity. The
 * grenade gets there by touch or by timer, and both paths meet in one function. The flame carries
 * its own fuel instead, and its animation frame is its age: it grows at each think until it turns
 * to smoke, or to steam once it is found in water.
 */
#include "game/items/projectiles/napalm.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/fire.h"
#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/rocket.h"

namespace {

constexpr FlameCloud NAPALM_CLOUD{
    .pieces = 5,
    .width = 120,
    .height = 80,
    .random_delay = 0.5F,
    .burning = true,
    .fuel = {.direct = {.extra = 6, .base = 9, .ignite_chance = 50},
             .around = {.extra = 6, .base = 4, .ignite_chance = 25},
             .drop_chance = 100,
             .burst_chance = 75},
};
constexpr int QUAD_FACTOR = 4;

constexpr Fuel FLAME_FUEL{
    .direct = {.extra = 6, .base = 9, .ignite_chance = 25},
    .around = {.extra = 6, .base = 4, .ignite_chance = 25},
    .drop_chance = 15,
    .burst_chance = 10,
};
constexpr float FLAME_BURN_RADIUS = 70;
constexpr float FLAME_GROWTH_DELAY = 0.2F;  // seconds
constexpr float FLAME_STEADY_CHANCE = 0.7F; // that it grows by one frame and not by two
constexpr float FLAME_TILT = 90;            // degrees, and degrees a second, at most

// The flame's frames and skins.
constexpr int FRAME_THINNING = 10;
constexpr int FRAME_SPENT = 13;
constexpr int SKIN_BRIGHT = 2;
constexpr int SKIN_USUAL = 3;
constexpr int SKIN_DARK = 4;
constexpr float USUAL_SKIN_CHANCE = 0.6F;

// What counts is whether the owner has quad damage now, not whether it had when it fired.
void spread_napalm(const GameEntity* projectile)
{
    // The owner can go while the projectile is in flight, so it is looked up through if_present
    // before its client is read.
    GameEntity* owner = if_present(projectile->owner);
    // A copy, so that the quad factor changes this one cloud and not the constant that later shots
    // start from.
    FlameCloud cloud = NAPALM_CLOUD;
    if (is_player(owner) && still_running(owner->client->quadend)) {
        cloud.fuel.direct = cloud.fuel.direct * QUAD_FACTOR;
        cloud.fuel.around = cloud.fuel.around * QUAD_FACTOR;
    }
    FYR_FlameCloud(owner, projectile->s.origin, cloud);
}

void NapalmGrenade_Explode(GameEntity* grenade)
{
    // The blast and the cloud both need the grenade's position and owner, so the call that ends
    // the entity has to come last.
    detonate(grenade, mod_grenade, mod_g_splash);
    spread_napalm(grenade);
    end_in_explosion(grenade, GRENADE_EXPLOSION);
}

void NapalmGrenade_Touch(GameEntity* grenade, GameEntity* other, const Contact& contact)
{
    // When this finds no victim the grenade stays in play, and its timer sets it off later.
    if (grenade_finds_victim(grenade, other, contact, CHANNEL_VOICE))
        NapalmGrenade_Explode(grenade);
}

void firerocket_touch(GameEntity* rocket, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(rocket, other, contact))
        return;
    rocket_impact(rocket, other, contact);
    spread_napalm(rocket);
    end_in_explosion(rocket, ROCKET_EXPLOSION);
}

void flame_think(GameEntity* flame)
{
    // Water is tested before age, so a spent flame that is in water ends as steam and not as
    // smoke.
    if (FYR_InWater(flame))
        return FYR_BecomeSteam(flame);
    if (flame->s.frame >= FRAME_SPENT)
        return FYR_BecomeSmoke(flame);

    // From frame 0 it takes between 7 thinks, all by two, and 13, all by one, to reach the spent
    // frame. A step of two from 12 lands on 14, which is why the test above is for at least 13.
    flame->s.frame += random_fraction() > FLAME_STEADY_CHANCE ? 2 : 1;
    if (flame->s.frame >= FRAME_THINNING)
        flame->s.renderfx = RENDER_TRANSLUCENT;
    think_again(flame);
}

// No two flames of a jet look alike.
void vary_look(GameEntity* flame)
{
    flame->s.angles[ROLL] = 90;
    // The yaw is turned from what the spawn gave it, so this must run after spawn_missile. Roll
    // and pitch are simply overwritten.
    flame->s.angles[YAW] -= 90;
    flame->angular_velocity[PITCH] = random_signed() * FLAME_TILT;
    flame->s.angles[PITCH] = random_signed() * FLAME_TILT;
    // Six flames in ten get the usual skin, and the other four are split evenly between bright and
    // dark.
    if (random_fraction() < USUAL_SKIN_CHANCE)
        flame->s.skinnum = SKIN_USUAL;
    else
        flame->s.skinnum = random_fraction() < 0.5F ? SKIN_BRIGHT : SKIN_DARK;
}

constexpr GrenadeKind NAPALM_GRENADE{.touch = saved<NapalmGrenade_Touch, NEEDS_FREEABLE>,
                                     .on_timer = saved<NapalmGrenade_Explode>};
constexpr ProjectileKind NAPALM_ROCKET = rocket_kind("rocket", saved<firerocket_touch, NEEDS_FREEABLE>);
constexpr ProjectileKind FLAME{
    .classname = "flame",
    .model = "models/objects/r_explode/tris.md2",
    .sound = ROCKET_FLIGHT_SOUND,
    .renderfx = RENDER_FULL_BRIGHT,
    .touch = saved<FYR_FireballTouch>,
};

} // namespace

void fire_flamegrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    launch_grenade(shooter, start, dir, shot, NAPALM_GRENADE);
}

void fire_flamerocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot)
{
    launch_missile(spawn_rocket(shooter, start, dir, shot, NAPALM_ROCKET));
}

void fire_flame(GameEntity* shooter, Vec3 start, Vec3 dir, int speed)
{
    GameEntity* flame = spawn_missile(shooter, start, dir, speed, FLAME);
    vary_look(flame);
    flame->master = shooter;
    load_fuel(flame, FLAME_FUEL, FLAME_BURN_RADIUS);
    // Only the first step waits this long. After it, flame_think schedules itself.
    set_think(flame, saved<flame_think>, FLAME_GROWTH_DELAY);
    launch_missile(flame);
    // A flame fired under water turns to steam at once, without waiting for its first think.
    if (FYR_InWater(flame))
        FYR_BecomeSteam(flame);
}
