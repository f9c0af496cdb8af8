/*
 * Puts the engine's traces and box queries behind functions that take vectors by value, and builds
 * touching and telefragging on them. The three trace functions go through sweep, which fills in a
 * missing entity or surface so that callers can read both without a test. G_TouchTriggers hands
 * its finds to touch_entity, which checks again that both sides still exist. KillBox alternates
 * between tracing and damaging until the spot is clear or something stays.
 */
#include "game/core/collision.h"

#include "game/core/damage.h"
#include "game/core/entities.h"

namespace {

// Has static storage, so a trace result can go on pointing to it after sweep has returned.
constexpr TraceSurface NO_SURFACE{};
constexpr int KILLBOX_DAMAGE = 100000;

TraceResult sweep(Vec3 start, const Vec3* mins, const Vec3* maxs, Vec3 end, const GameEntity* pass,
                  std::uint32_t mask)
{
    TraceResult trace = gi.trace(&start, mins, maxs, &end, pass, mask);
    if (!trace.ent)
        trace.ent = world();
    if (!trace.surface)
        trace.surface = &NO_SURFACE;
    return trace;
}

} // namespace

TraceResult trace_line(Vec3 start, Vec3 end, const GameEntity* pass, std::uint32_t mask)
{
    return sweep(start, nullptr, nullptr, end, pass, mask);
}

TraceResult trace_box(Vec3 start, Vec3 mins, Vec3 maxs, Vec3 end, const GameEntity* pass, std::uint32_t mask)
{
    return sweep(start, &mins, &maxs, end, pass, mask);
}

TraceResult trace_entity(const GameEntity* ent, Vec3 start, Vec3 end, std::uint32_t mask)
{
    return sweep(start, &ent->mins, &ent->maxs, end, ent, mask);
}

std::uint32_t point_contents(Vec3 point)
{
    return gi.pointcontents(&point);
}

bool point_in_liquid(Vec3 point)
{
    return (point_contents(point) & CLIPMASK_LIQUID) != 0;
}

Contact contact_of(const TraceResult& trace)
{
    return {.normal = trace.plane.normal, .surface_flags = trace.surface->flags, .has_surface = true};
}

void touch_entity(GameEntity* self, GameEntity* other, const Contact& contact)
{
    if (self->inuse && other->inuse && self->touch)
        self->touch(self, other, contact);
}

void G_TouchTriggers(GameEntity* ent)
{
    if (is_creature(ent) && ent->health <= 0)
        return;

    GameEntity* triggers[MAX_EDICTS];
    // The list is complete before the first callback runs. A callback may free the entity or a
    // later trigger, which is why touch_entity tests both each time.
    const int count = gi.BoxEdicts(&ent->absmin, &ent->absmax, triggers, MAX_EDICTS, AREAKIND_TRIGGERS);
    for (GameEntity* trigger : std::span(triggers, count))
        touch_entity(trigger, ent);
}

bool KillBox(GameEntity* ent)
{
    for (;;) {
        const Vec3 spot = ent->s.origin;
        // A trace of no length, which reports what overlaps the box. No entity is passed over, so
        // ent would find itself if it were linked and solid.
        const TraceResult trace = trace_box(spot, ent->mins, ent->maxs, spot, nullptr, CLIPMASK_PLAYER);
        if (!trace.hit() && !trace.startsolid)
            return true;

        T_Damage(trace.ent, {.inflictor = ent,
                             .attacker = ent,
                             .point = spot,
                             .damage = KILLBOX_DAMAGE,
                             .flags = DMGFLAG_NO_PROTECTION,
                             .means = mod_killbox});
        // Only a blocker that is no longer solid lets the loop go on. The world cannot be removed,
        // and a survivor would be met again on the next trace without end.
        if (trace.ent == world() || trace.ent->solid != SOLIDITY_NONE || !ent->inuse)
            return false;
    }
}
