/*
 * Fires an instant ray that damages what it meets and goes on through creatures and box-shaped
 * solids, until something else stops it or its passes run out. Each pass traces on from the last
 * stop. The first surface of slime or lava is noted on the way, because it decides who is shown
 * the trail.
 */
#include "game/items/projectiles/rail.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/items/projectiles/impact.h"

namespace {

constexpr float RAIL_RANGE = 8192;

// Sight and sound do not carry across their surfaces.
constexpr std::uint32_t MURKY_LIQUIDS = CONTENT_SLIME | CONTENT_LAVA;

} // namespace

void fire_rail(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int kick)
{
    const Vec3 limit = start + dir * RAIL_RANGE;
    // The shooter may be null: the trail is then heard from the start, and nothing is damaged.
    const Vec3 heard_from = shooter ? shooter->s.origin : start;
    const GameEntity* passed = shooter;
    Vec3 reached = start;
    bool met_liquid = false;

    for (int pass = 0; pass < MAX_PIERCED; ++pass) {
        // The liquids stop the trace only until one is met. After that the ray has to travel on
        // inside them.
        const std::uint32_t mask = met_liquid ? CLIPMASK_SHOT : CLIPMASK_SHOT | MURKY_LIQUIDS;
        const TraceResult trace = trace_line(reached, limit, passed, mask);
        reached = trace.endpos;
        // Meeting the surface uses up one of the passes, and the entity to ignore stays the same.
        if (!met_liquid && (trace.contents & MURKY_LIQUIDS)) {
            met_liquid = true;
            continue;
        }

        // Decided before the damage, which may kill or remove what was hit.
        const bool goes_through = is_creature(trace.ent) || trace.ent->solid == SOLIDITY_BOX;
        if (shooter && trace.ent != shooter) {
            T_Damage(trace.ent, {.inflictor = shooter,
                                 .attacker = shooter,
                                 .dir = dir,
                                 .point = reached,
                                 .normal = trace.plane.normal,
                                 .damage = damage,
                                 .knockback = kick,
                                 .means = mod_railgun});
        }
        if (!goes_through)
            break;
        passed = trace.ent;
    }

    show_trail(TEMP_RAIL_TRAIL, start, reached, those_hearing(heard_from));
    // Those near the far end may be cut off from the start by the liquid's surface, so the trail
    // is sent again from there.
    if (met_liquid)
        show_trail(TEMP_RAIL_TRAIL, start, reached, those_hearing(reached));
    make_impact_noise(shooter, reached);
}
