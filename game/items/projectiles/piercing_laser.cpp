/*
 * Follows a ray through creatures, up to MAX_PIERCED of them, and returns its last stretch for the
 * caller to draw. Each pass traces on from where the one before ended and ignores the entity just
 * met.
 */
#include "game/items/projectiles/piercing_laser.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/items/projectiles/impact.h"

namespace {

void burn(const Laser& laser, const TraceResult& trace)
{
    // This spares them the damage only: the ray still passes or stops at them as it would at
    // others.
    if (trace.ent == laser.spared || (trace.ent->flags & ENTFLAG_LASER_IMMUNE))
        return;
    T_Damage(trace.ent, {.inflictor = laser.source,
                         .attacker = if_present(laser.attacker),
                         .dir = laser.dir,
                         .point = trace.endpos,
                         .damage = laser.damage,
                         .knockback = 1,
                         .flags = DMGFLAG_ENERGY,
                         .means = laser.means});
}

} // namespace

LaserEnd burn_through(const Laser& laser)
{
    // The limit is fixed once, so piercing creatures does not lengthen the ray.
    const Vec3 limit = laser.start + laser.dir * LASER_RANGE;
    LaserEnd end{.from = laser.start};
    const GameEntity* passed = laser.source;
    for (int pass = 1;; ++pass) {
        end.trace = trace_line(end.from, limit, passed, CLIPMASK_LASER);
        if (!end.trace.hit())
            return end;

        // Decided before the burn, which may kill or remove what was hit.
        end.is_stopped = !is_creature(end.trace.ent);
        burn(laser, end.trace);
        // A ray that ends by the count leaves is_stopped false, although its trace did hit a
        // creature.
        if (end.is_stopped || pass == MAX_PIERCED)
            return end;
        passed = end.trace.ent;
        end.from = end.trace.endpos;
    }
}

void show_laser_sparks(const GameEntity* source, const TraceResult& end, int count)
{
    show_spray(TEMP_LASER_SPARKS, count, end.endpos, end.plane.normal, source->s.skinnum);
}
