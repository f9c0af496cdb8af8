/*
 * Fires shots that arrive within the call: trace_bullet finds the path, what was struck takes a
 * blow or shows the impact, and leave_bubbles marks the part in liquid. Plain bullets and pellets
 * go through fire_trace_bullet, explosive ones through burst_bullet, which adds a blast.
 */
#include "game/items/projectiles/bullet.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/items/projectiles/bullet_path.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/litter.h"

namespace {

constexpr int EXPLOSIVE_BULLET_HIT = 8;      // the shot's own damage goes into the blast
constexpr float EXPLOSIVE_BULLET_REACH = 40; // the blast's radius, over its damage

// Some maps have surfaces that look like the sky without being flagged as it.
bool is_named_sky(const TraceSurface& surface)
{
    // The view spans the whole array, so the name needs no terminator.
    return std::string_view(surface.name, sizeof surface.name).starts_with("sky");
}

void fire_trace_bullet(GameEntity* attacker, GameEntity* shooter, Vec3 start, Vec3 dir,
                       const BulletShot& shot, TempEntity impact)
{
    const BulletPath path = trace_bullet(shooter, start, dir, shot.spread, PLAIN_BULLET);
    const TraceResult& end = path.end;
    // A shot that struck nothing, or the sky, skips both branches but can still leave bubbles.
    if (path.has_struck() && end.ent->takes_damage != TAKEDMG_NO) {
        Blow blow = bullet_blow(shooter, dir, path, shot);
        // bullet_blow credits the gun itself, so the credit is moved here to the one it shoots
        // for.
        blow.attacker = if_present(attacker);
        T_Damage(end.ent, blow);
    } else if (path.has_struck() && !is_named_sky(*end.surface)) {
        show_impact(impact, end.endpos, end.plane.normal);
        create_bullethole(end.ent, end.endpos, end.plane.normal);
        make_impact_noise(shooter, end.endpos);
    }
    leave_bubbles(path);
}

void burst_bullet(GameEntity* shooter, Vec3 dir, const BulletPath& path, const BulletShot& shot)
{
    const TraceResult& end = path.end;
    if (end.ent->takes_damage != TAKEDMG_NO) {
        show_impact(TEMP_BLASTER, end.endpos, end.plane.normal);
        Blow blow = bullet_blow(shooter, dir, path, shot);
        // Only the damage is replaced; the knockback is still the shot's kick.
        blow.damage = EXPLOSIVE_BULLET_HIT;
        T_Damage(end.ent, blow);
    } else if (!is_named_sky(*end.surface)) {
        show_impact(TEMP_BLASTER, end.endpos, end.plane.normal);
        make_impact_noise(shooter, end.endpos);
    }
    const auto damage = static_cast<float>(shot.damage);
    // A shot of 20 damage gives a blast of 20 within a radius of 60, whether or not it struck
    // something that can be hurt.
    SpawnExplosion(end.endpos, shooter, shot.means, damage, damage + EXPLOSIVE_BULLET_REACH);
}

} // namespace

void fire_bullet(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& shot)
{
    fire_bullet_for(shooter, shooter, start, dir, shot);
}

void fire_bullet_for(GameEntity* attacker, GameEntity* gun, Vec3 start, Vec3 dir, const BulletShot& shot)
{
    fire_trace_bullet(attacker, gun, start, dir, shot, TEMP_GUNSHOT);
}

// Each pellet strays anew from the same aim, since trace_bullet draws the spread at every call.
void fire_shotgun(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& pellet, int count)
{
    // A pellet can set off a blast that removes the shooter.
    for (int fired = 0; fired < count && shooter->inuse; ++fired)
        fire_trace_bullet(shooter, shooter, start, dir, pellet, TEMP_SHOTGUN);
}

void fire_explosive_bullet(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& shot)
{
    const BulletPath path = trace_bullet(shooter, start, dir, shot.spread, CHARGED_BULLET);
    if (path.has_struck())
        burst_bullet(shooter, dir, path, shot);
    leave_bubbles(path);
}
