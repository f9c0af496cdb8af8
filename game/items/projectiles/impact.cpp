/*
 * Settles what a shot does to the thing it meets, who is credited, and what is heard and seen. A
 * touch starts with begin_touch or begin_impact, either of which may free the projectile; it then
 * deals a plain hit through strike or a blast through detonate, and ends by showing the effect and
 * freeing the entity. The enemy field carries the direct victim from the touch to the blast. Stuck
 * projectiles keep a pointer to their host, and the last functions clear such pointers before a
 * slot is used again.
 */
#include "game/items/projectiles/impact.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/items/noise.h"

namespace {

constexpr float DIRECT_BLAST_FALLOFF = 0.5F; // points lost for each unit
constexpr float EXPLOSION_SETBACK = 0.02F;   // seconds of flight
constexpr float DEPTH_IN_MONSTER = 25;       // a monster's box is wider than its body

TempEntity explosion_kind(const GameEntity* projectile, const ExplosionLook& look)
{
    // The two tests combine: a grenade that rests on the ground under water gets the grenade's
    // explosion in water.
    const bool on_ground = look.differs_on_ground && projectile->groundentity;
    if (look.differs_in_liquid && projectile->water_depth != DEPTH_DRY)
        return on_ground ? TEMP_GRENADE_EXPLOSION_IN_WATER : TEMP_ROCKET_EXPLOSION_IN_WATER;
    return on_ground ? TEMP_GRENADE_EXPLOSION : TEMP_ROCKET_EXPLOSION;
}

} // namespace

GameEntity* if_present(GameEntity* ent)
{
    return exists(ent) ? ent : nullptr;
}

void make_impact_noise(GameEntity* shooter, Vec3 point)
{
    if (is_player(if_present(shooter)))
        PlayerNoise(shooter, point, NOISE_IMPACT);
}

bool begin_touch(GameEntity* projectile, const GameEntity* other, const Contact& contact)
{
    if (other == projectile->owner)
        return false;
    if (contact.is_sky()) {
        // The projectile is gone after this, so a caller that gets false must not use it again.
        G_FreeEdict(projectile);
        return false;
    }
    return true;
}

bool begin_impact(GameEntity* projectile, const GameEntity* other, const Contact& contact)
{
    // The noise needs the projectile's owner and origin, so it waits until the projectile is known
    // to have survived.
    if (!begin_touch(projectile, other, contact))
        return false;
    make_impact_noise(projectile->owner, projectile->s.origin);
    return true;
}

bool strike(GameEntity* projectile, GameEntity* target, const Contact& contact, const Hit& hit)
{
    return strike_for(projectile->owner, projectile, target, contact, hit);
}

bool strike_for(GameEntity* attacker, GameEntity* projectile, GameEntity* target, const Contact& contact,
                const Hit& hit)
{
    // The result tells whether the target can be hurt at all, not whether it lost health.
    // energy_shot_touch relies on that to choose between a wound and a splash.
    if (target->takes_damage == TAKEDMG_NO)
        return false;
    T_Damage(target, {.inflictor = projectile,
                      .attacker = if_present(attacker),
                      .dir = projectile->velocity,
                      .point = projectile->s.origin,
                      .normal = contact.normal,
                      .damage = hit.damage,
                      .knockback = hit.knockback,
                      .flags = hit.flags,
                      .means = hit.means});
    return true;
}

void energy_shot_touch(GameEntity* shot, GameEntity* other, const Contact& contact, MeansOfDeath means)
{
    if (!begin_impact(shot, other, contact))
        return;
    const Hit hit{.damage = shot->dmg, .knockback = 1, .flags = DMGFLAG_ENERGY, .means = means};
    if (!strike(shot, other, contact, hit))
        show_impact(TEMP_BLASTER, shot->s.origin, contact.normal);
    G_FreeEdict(shot);
}

Blow direct_blast(GameEntity* projectile, MeansOfDeath means)
{
    const GameEntity* victim = projectile->enemy;
    if (!exists(victim))
        return {};
    const Vec3 centre = projectile->s.origin;
    // A blast of 120 whose centre is 30 units from the victim's deals 120 - 15 = 105. Fractions
    // are dropped: 100 at 25 units gives 87.5, which becomes 87.
    const float falloff = DIRECT_BLAST_FALLOFF * distance_between(centre, box_centre(victim));
    const int points = truncated(static_cast<float>(projectile->dmg) - falloff);
    return {.inflictor = projectile,
            .attacker = if_present(projectile->owner),
            .dir = victim->s.origin - centre,
            .point = centre,
            .damage = points,
            .knockback = points,
            .flags = DMGFLAG_RADIUS,
            .means = means};
}

void detonate(GameEntity* projectile, MeansOfDeath direct, MeansOfDeath splash)
{
    make_impact_noise(projectile->owner, projectile->s.origin);
    // Beyond twice dmg units the falloff has used up the points, and the blow is skipped.
    if (const Blow blow = direct_blast(projectile, direct); blow.damage > 0)
        T_Damage(projectile->enemy, blow);
    // The enemy is named as the one to ignore, since it has had its direct blow and would
    // otherwise be hurt twice.
    T_RadiusDamage(projectile, if_present(projectile->owner), static_cast<float>(projectile->dmg),
                   projectile->enemy, projectile->splash_radius, splash);
}

void SpawnExplosion(Vec3 point, GameEntity* attacker, MeansOfDeath means, float damage, float radius)
{
    GameEntity* credited = if_present(attacker);
    // Radius damage is measured from an entity, so a bare point needs a short-lived one to stand
    // there. It is freed as soon as the damage is done.
    GameEntity* blast = G_Spawn();
    blast->s.origin = point;
    T_RadiusDamage(blast, credited, damage, world(), radius, means);
    G_FreeEdict(blast);
}

Vec3 explosion_point(const GameEntity* projectile)
{
    // At 650 units a second the point lies 13 units back. A projectile at rest explodes where it
    // is, so code that stops one first gives up the setback.
    return projectile->s.origin - projectile->velocity * EXPLOSION_SETBACK;
}

void show_explosion(const GameEntity* projectile, const ExplosionLook& look)
{
    // The effect is drawn at the point set back, but who receives it is judged from the
    // projectile's real origin.
    show_effect(explosion_kind(projectile, look), explosion_point(projectile),
                {projectile->s.origin, look.to});
}

void end_in_explosion(GameEntity* projectile, const ExplosionLook& look)
{
    show_explosion(projectile, look);
    G_FreeEdict(projectile);
}

void Stick(GameEntity* projectile, GameEntity* host)
{
    // A second touch must not push it deeper into a monster or hand it to another host.
    if (projectile->movetype == MOVE_STUCK)
        return;
    // The push follows the projectile's own angles, so these must be set before the call.
    if (is_monster(host))
        projectile->s.origin += forward_of(projectile->s.angles) * DEPTH_IN_MONSTER;
    projectile->movetype = MOVE_STUCK;
    // The flight is lost here: whatever needs the velocity, such as strike, has to come before
    // Stick.
    projectile->velocity = {};
    projectile->angular_velocity = {};
    projectile->host = host;
    projectile->host_origin = host->s.origin;
    projectile->host_angles = host->s.angles;
}

void shake_off_projectiles(const GameEntity* host)
{
    for (GameEntity* ent : all_entities()) {
        if (ent->host != host)
            continue;
        ent->host = nullptr;
        // The enemy is forgotten just for projectiles stuck in this host. Others that have it as
        // their enemy are left alone.
        if (ent->enemy == host)
            ent->enemy = nullptr;
    }
}

void disown_projectiles(const GameEntity* player)
{
    for (GameEntity* ent : all_entities()) {
        // The noise markers go with the slot, those that it holds and those that a level kept for it.
        if (is_class(ent, "player_noise"))
            continue;
        // This comes before the test below, which looks for shots without an owner: a shot whose
        // owner has just been cleared here gives up its enemy too.
        for (GameEntity** credited : {&ent->owner, &ent->master, &ent->teammaster}) {
            if (*credited == player)
                *credited = nullptr;
        }
        // A shot that gives up its owner, so that it can hit that one too, keeps the credit in enemy.
        if (ent->clipmask == CLIPMASK_SHOT && !is_creature(ent) && !ent->owner && ent->enemy == player)
            ent->enemy = nullptr;
    }
}

Vec3 angles_on_surface(Vec3 normal)
{
    // A floor's normal points straight up, which is a pitch of -90, so the sum is 0 and the model
    // stands upright. On a wall the pitch becomes 90.
    return vectoangles(normal) + Vec3{90, 0, 0};
}
