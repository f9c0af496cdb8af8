/*
 * Fires a bullet that can end in three ways: its touch handler deals with what it meets, its think
 * frees it when its time is up, and liquid makes it burst. The think keeps itself going, and
 * fire_plasma makes the first call by hand.
 */
#include "game/items/projectiles/plasma.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr float SCATTER = 50;     // units a second, sideways and upwards
constexpr float LIFETIME = 5;     // seconds
constexpr float BURST_REACH = 40; // the burst's radius, over its damage

// Only liquid sets it off, and then with twice the force.
void plasma_explode(GameEntity* bullet)
{
    make_impact_noise(bullet->owner, bullet->s.origin);
    // A bullet of 20 damage bursts for 40, over a radius of 80.
    const auto damage = static_cast<float>(2 * bullet->dmg);
    T_RadiusDamage(bullet, if_present(bullet->owner), damage, nullptr, damage + BURST_REACH, mod_plasma);
    G_FreeEdict(bullet);
}

void plasma_think(GameEntity* bullet)
{
    // An owner that has gone becomes null here, before plasma_explode passes it on.
    bullet->owner = if_present(bullet->owner);
    // Age is tested first, so a bullet that runs out in liquid vanishes without a burst.
    if (level.level_time > bullet->fuse_time)
        G_FreeEdict(bullet);
    else if (point_in_liquid(bullet->s.origin))
        plasma_explode(bullet);
    else
        think_again(bullet);
}

void plasma_touch(GameEntity* bullet, GameEntity* other, const Contact& contact)
{
    energy_shot_touch(bullet, other, contact, mod_plasma);
}

constexpr ProjectileKind PLASMA_BULLET{
    .classname = "plasma bullet",
    .model = "models/pbullet/tris.md2",
    .sound = BFG_FLIGHT_SOUND,
    .effects = EFFECT_PLASMA,
    .spin = TUMBLE,
    .touch = saved<plasma_touch>,
};

} // namespace

void fire_plasma(GameEntity* shooter, Vec3 start, Vec3 dir, Vec3 right, Vec3 up, int damage, int speed)
{
    GameEntity* bullet = spawn_missile(shooter, start, dir, speed, PLASMA_BULLET);
    // The scatter is added to the speed and does not turn the aim, so faster bullets stray by a
    // smaller angle.
    bullet->velocity += right * (random_signed() * SCATTER);
    bullet->velocity += up * (random_signed() * SCATTER);
    bullet->dmg = bullet->splash_dmg = damage;
    bullet->fuse_time = level.level_time + LIFETIME;
    bullet->think = saved<plasma_think>;
    launch_missile(bullet);
    // Starts the cycle and catches a muzzle that is already in liquid. It may free the bullet, so
    // nothing may use it afterwards.
    plasma_think(bullet);
}
