/*
 * Launches a rocket whose impact works in three stages: heavy damage to the thing it struck, if
 * that can be damaged, then a flash explosion around the point, then a cloud of flames. The nuke
 * is freed only after all three, because they read its position, velocity and owner. The credit
 * goes to the owner for as long as that still exists.
 */
#include "game/items/projectiles/nuke.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/items/fire.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

// These hold whatever figures the nuke was fired with.
constexpr int DIRECT_DAMAGE = 1000;
constexpr Flash NUKE_FLASH{
    .ignite_radius = 120, .damage_radius = 500, .flash_radius = 2000, .damage = 500, .means = mod_nuke};
constexpr FireDamage NUKE_FIRE{.extra = 6, .base = 4, .ignite_chance = 25};
constexpr FlameCloud NUKE_CLOUD{
    .pieces = 10,
    .width = 100,
    .height = 100,
    .delay = 0.2F,
    .random_delay = 0.4F,
    .burning = true,
    .fuel = {.direct = NUKE_FIRE, .around = NUKE_FIRE, .drop_chance = 0, .burst_chance = 100},
};

constexpr float DIRECT_FLASH_FADE = 0.05F; // every frame: twice as slow as for the nearest bystander
constexpr float EFFECT_SETBACK = 4;

void hit_directly(const GameEntity* nuke, GameEntity* victim)
{
    // Only players have a client and so a view to whiten. Other victims go straight on to the fire
    // and the damage.
    if (victim->client) {
        victim->client->flashalpha = 1;
        victim->client->flashfade = DIRECT_FLASH_FADE;
    }
    // The owner may have gone since the launch. It also stands as the inflictor, in place of the
    // nuke.
    GameEntity* owner = if_present(nuke->owner);
    // The fire is lit first, since the 1000 points of damage that follow may well kill the victim.
    FYR_Ignite(victim, owner, nuke->s.origin);
    T_Damage(victim, {.inflictor = owner,
                      .attacker = owner,
                      .dir = normalized(nuke->velocity),
                      .point = nuke->s.origin,
                      .normal = nuke->velocity,
                      .damage = DIRECT_DAMAGE,
                      .knockback = DIRECT_DAMAGE,
                      .flags = DMGFLAG_ENERGY,
                      .means = mod_nuke});
}

void nuke_touch(GameEntity* nuke, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(nuke, other, contact))
        return;
    if (other->takes_damage != TAKEDMG_NO)
        hit_directly(nuke, other);

    const Vec3 origin = nuke->s.origin;
    // The effect is set back along the flight path, clear of the surface: a nuke flying along x
    // that hits at 100 shows it at 96.
    const Vec3 effect_point = origin - normalized(nuke->velocity) * EFFECT_SETBACK;
    FYR_FlashExplosion(if_present(nuke->owner), origin, effect_point, nullptr, NUKE_FLASH);
    FYR_FlameCloud(if_present(nuke->owner), origin, NUKE_CLOUD);
    G_FreeEdict(nuke);
}

constexpr ProjectileKind NUKE{
    .classname = "nuke",
    .model = "models/objects/bomb/tris.md2",
    .sound = ROCKET_FLIGHT_SOUND,
    .effects = EFFECT_ROCKET_TRAIL,
    .touch = saved<nuke_touch, NEEDS_FREEABLE>,
};

} // namespace

void fire_nuke(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot)
{
    launch_missile(spawn_rocket(shooter, start, dir, shot, NUKE));
}
