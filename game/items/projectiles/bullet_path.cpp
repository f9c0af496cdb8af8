/*
 * Works out where an instant shot ends and what it leaves in liquid. trace_bullet first checks the
 * way to the muzzle, then traces through the air, and on entering a liquid traces a second leg
 * with a wider spread. The entry point it stores is what leave_bubbles later draws from; without
 * one there is no trail.
 */
#include "game/items/projectiles/bullet_path.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr float BULLET_RANGE = 8192;
constexpr float SPREAD_IN_LIQUID = 2; // times that in the air
constexpr int SPLASH_DROPS = 8;
constexpr float BUBBLE_SETBACK = 2; // from what was struck, to be back in the liquid

// The spread is a sideways offset at the full 8192 units and not an angle: 300 there is about 2
// degrees.
Vec3 stray_end(Vec3 from, Vec3 aim, Spread spread, float scale)
{
    const Axes axes = AngleVectors(vectoangles(aim));
    const float aside = random_signed() * static_cast<float>(spread.horizontal) * scale;
    const float up = random_signed() * static_cast<float>(spread.vertical) * scale;
    return from + axes.forward * BULLET_RANGE + axes.right * aside + axes.up * up;
}

int splash_colour(const TraceResult& entry, const BulletKind& kind)
{
    if (entry.contents & CONTENT_WATER)
        return same_name(entry.surface->name, "*brwater") ? kind.brown_water_splash : kind.water_splash;
    return entry.contents & CONTENT_SLIME ? SPLASH_SLIME : SPLASH_LAVA;
}

} // namespace

BulletPath trace_bullet(const GameEntity* shooter, Vec3 start, Vec3 aim, Spread spread,
                        const BulletKind& kind)
{
    // Something between the shooter's origin and the muzzle stops the shot there. For a turret
    // both ends are the start, so nothing on that way counts.
    const Vec3 breech = kind.clears_turret && fires_from_turret(shooter) ? start : shooter->s.origin;
    if (const TraceResult to_muzzle = trace_line(breech, start, shooter, CLIPMASK_SHOT); to_muzzle.hit())
        return {.end = to_muzzle};

    Vec3 end = stray_end(start, aim, spread, 1);
    // A shot fired from within liquid has no splash and keeps its plain spread.
    if (point_in_liquid(start))
        return {.end = trace_line(start, end, shooter, CLIPMASK_SHOT), .water_entry = start};

    const TraceResult in_air = trace_line(start, end, shooter, CLIPMASK_SHOT | CLIPMASK_LIQUID);
    if (!(in_air.contents & CLIPMASK_LIQUID))
        return {.end = in_air};

    const Vec3 entry = in_air.endpos;
    // If the liquid begins right at the muzzle, entry - start is zero and gives no heading, so the
    // first end is kept.
    if (entry != start) {
        show_spray(TEMP_SPLASH, SPLASH_DROPS, entry, in_air.plane.normal, splash_colour(in_air, kind));
        // The new aim is the heading already strayed, so the second deviation adds to the first.
        end = stray_end(entry, entry - start, spread, SPREAD_IN_LIQUID);
    }
    return {.end = trace_line(entry, end, shooter, CLIPMASK_SHOT), .water_entry = entry};
}

Blow bullet_blow(GameEntity* shooter, Vec3 aim, const BulletPath& path, const BulletShot& shot)
{
    return {.inflictor = shooter,
            .attacker = shooter,
            .dir = aim,
            .point = path.end.endpos,
            .normal = path.end.plane.normal,
            .damage = shot.damage,
            .knockback = shot.kick,
            .flags = DMGFLAG_BULLET,
            .means = shot.means};
}

void leave_bubbles(const BulletPath& path)
{
    if (!path.water_entry)
        return;
    const Vec3 entry = *path.water_entry;
    Vec3 last = path.end.endpos - normalized(path.end.endpos - entry) * BUBBLE_SETBACK;
    // The shot has left the liquid again, so tracing back towards the entry finds the surface
    // where the bubbles must stop.
    if (!point_in_liquid(last))
        last = trace_line(last, entry, path.end.ent, CLIPMASK_LIQUID).endpos;
    show_trail(TEMP_BUBBLE_TRAIL, entry, last, those_seeing((entry + last) * 0.5F));
}
