#include "game/core/motion.h"

#include "game/core/collision.h"
#include "game/core/entities.h"

#include <algorithm>

namespace {

constexpr int MAX_BUMPS = 4;         // in one slide, each adding at most one plane
constexpr float CLIP_EPSILON = 0.1F; // units a second: slower than this is at rest

std::uint32_t movement_mask(const GameEntity* ent)
{
    return ent->clipmask ? ent->clipmask : CLIPMASK_SOLID;
}

// Only the one that ran into the other learns of the surface.
void SV_Impact(GameEntity* ent, const TraceResult& trace)
{
    if (ent->solid != SOLIDITY_NONE)
        touch_entity(ent, trace.ent, contact_of(trace));
    if (trace.ent->solid != SOLIDITY_NONE)
        touch_entity(trace.ent, ent);
}

// What is left of the velocity between planes that the box touches all at once; zero in a corner.
Vec3 slide_between(std::span<const Vec3> planes, Vec3 base_velocity, Vec3 velocity)
{
    for (const Vec3 plane : planes) {
        const Vec3 clipped = ClipVelocity(base_velocity, plane, 1);
        const auto is_in_the_way = [&](Vec3 other) {
            return other != plane && DotProduct(clipped, other) < 0;
        };
        if (std::ranges::none_of(planes, is_in_the_way))
            return clipped;
    }
    if (planes.size() != 2)
        return {};
    // The cross product is as long as the sine of the angle between the planes; the edge needs length 1.
    const Vec3 crease = normalized(CrossProduct(planes[0], planes[1]));
    return crease * DotProduct(crease, velocity);
}

} // namespace

GameEntity* SV_TestEntityPosition(const GameEntity* ent)
{
    return trace_entity(ent, ent->s.origin, ent->s.origin, movement_mask(ent)).startsolid ? world() : nullptr;
}

Vec3 ClipVelocity(Vec3 velocity, Vec3 normal, float overbounce)
{
    Vec3 clipped = velocity - normal * (DotProduct(velocity, normal) * overbounce);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(clipped[axis]) < CLIP_EPSILON)
            clipped[axis] = 0;
    }
    return clipped;
}

TraceResult SV_PushEntity(GameEntity* ent, Vec3 move)
{
    const Vec3 start = ent->s.origin;
    for (;;) {
        const TraceResult trace = trace_entity(ent, start, start + move, movement_mask(ent));
        ent->s.origin = trace.endpos;
        gi.linkentity(ent);
        if (trace.hit())
            SV_Impact(ent, trace);
        if (!ent->inuse)
            return trace;

        const bool obstacle_is_gone = trace.hit() && trace.ent != world() && !trace.ent->inuse;
        if (!obstacle_is_gone) {
            G_TouchTriggers(ent);
            return trace;
        }
        ent->s.origin = start;
        gi.linkentity(ent);
    }
}

void SV_FlyMove(GameEntity* ent, float seconds, std::uint32_t mask)
{
    const Vec3 start_velocity = ent->velocity;
    Vec3 base_velocity = ent->velocity; // as it was when the entity last got anywhere
    Vec3 planes[MAX_BUMPS];
    std::size_t plane_count = 0;
    ent->groundentity = nullptr;

    for (int bump = 0; bump < MAX_BUMPS; ++bump) {
        const TraceResult trace =
            trace_entity(ent, ent->s.origin, ent->s.origin + ent->velocity * seconds, mask);
        if (trace.allsolid) {
            ent->velocity = {};
            return;
        }
        if (trace.fraction > 0) {
            ent->s.origin = trace.endpos;
            base_velocity = ent->velocity;
            plane_count = 0;
        }
        if (!trace.hit())
            return;

        if (trace.plane.normal.z > FLOOR_NORMAL && trace.ent->solid == SOLIDITY_BRUSH)
            set_ground(ent, trace.ent);
        SV_Impact(ent, trace);
        if (!ent->inuse)
            return;

        seconds -= seconds * trace.fraction;
        planes[plane_count++] = trace.plane.normal;
        ent->velocity = slide_between({planes, plane_count}, base_velocity, ent->velocity);

        // Turning back would have it shiver in a sloping corner.
        if (DotProduct(ent->velocity, start_velocity) <= 0) {
            ent->velocity = {};
            return;
        }
    }
}
