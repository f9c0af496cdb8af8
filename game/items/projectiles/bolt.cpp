/*
 * Fires a bolt as a missile whose means of death depends on a spawn flag. fire_blaster fills in
 * the entity between spawn_missile and launch_missile, and blaster_touch reads the flag back when
 * the bolt hits something.
 */
#include "game/items/projectiles/bolt.h"

#include "game/core/entities.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr std::uint32_t BOLT_HYPER = 0x1; // a spawn flag
constexpr float BOLT_LIFETIME = 2;        // seconds

void blaster_touch(GameEntity* bolt, GameEntity* other, const Contact& contact)
{
    energy_shot_touch(bolt, other, contact, bolt->spawnflags & BOLT_HYPER ? mod_hyperblaster : mod_blaster);
}

constexpr ProjectileKind BOLT{
    .classname = "bolt",
    .model = "models/objects/laser/tris.md2",
    .sound = BOLT_FLIGHT_SOUND,
    .touch = saved<blaster_touch>,
};

} // namespace

void fire_blaster(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, std::uint32_t effect,
                  bool hyper)
{
    GameEntity* bolt = spawn_missile(shooter, start, normalized(dir), speed, BOLT);
    bolt->svflags = SVFLAG_DEADMONSTER; // so that nobody's movement is stopped by it
    bolt->s.effects = effect;
    bolt->dmg = damage;
    bolt->spawnflags = hyper ? BOLT_HYPER : 0;
    free_after(bolt, BOLT_LIFETIME);
    launch_missile(bolt);
    // This comes last because a blocked muzzle runs the bolt's touch at once, and that needs the
    // damage and the spawn flag in place.
    if (!fires_from_turret(shooter))
        touch_if_muzzle_blocked(bolt);
}
