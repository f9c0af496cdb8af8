// A convex brush is the space behind all of its planes, so the part of a move that lies within it is what
// is left after each plane has cut off the part before it.
#include "host/collision.h"

namespace host {
namespace {

constexpr TraceSurface NO_SURFACE{};

// The corner of the box that reaches deepest behind a plane with this normal.
Vec3 deepest_corner(const Box& box, Vec3 normal)
{
    return {normal.x < 0 ? box.maxs.x : box.mins.x, normal.y < 0 ? box.maxs.y : box.mins.y,
            normal.z < 0 ? box.maxs.z : box.mins.z};
}

} // namespace

// The part of the move that lies behind all planes so far, in fractions of the move.
struct Sweep::Passage {
    bool starts_inside = true;
    bool ends_inside = true;
    float enter = -1;
    float leave = 1;
    Plane entrance{};
    float before_entrance = 0; // where the box is SURFACE_GAP away from it
};

Sweep::Sweep(Vec3 start, const Box& box, Vec3 end, GameEntity* world)
    : start_(start), end_(end), box_(box), reach_(box.moved(start).joined(box.moved(end)))
{
    result_.fraction = 1;
    result_.surface = &NO_SURFACE;
    result_.ent = world;
}

// False when the whole move lies before the plane.
bool Sweep::narrow(Passage& passage, const Plane& plane, const Placement& placement) const
{
    const Vec3 normal = placement.axes.turn(plane.normal);
    const Vec3 corner = deepest_corner(box_, normal);
    const float from = DotProduct(start_ + corner - placement.origin, normal) - plane.dist;
    const float to = DotProduct(end_ + corner - placement.origin, normal) - plane.dist;
    if (from >= 0 && to >= 0)
        return false;

    if (from >= 0) {
        passage.starts_inside = false;
        if (const float crossing = from / (from - to); crossing > passage.enter) {
            passage.enter = crossing;
            passage.entrance = {normal, plane.dist + DotProduct(placement.origin, normal)};
            passage.before_entrance = std::max(0.0f, (from - SURFACE_GAP) / (from - to));
        }
    } else if (to >= 0) {
        passage.ends_inside = false;
        passage.leave = std::min(passage.leave, from / (from - to));
    }
    return true;
}

void Sweep::clip(const Brush& brush, const Placement& placement, GameEntity* ent)
{
    const Vec3 low = brush.box.mins;
    const Vec3 high = brush.box.maxs;
    const Plane sides[] = {{{0, 0, 1}, high.z},  {{0, 0, -1}, -low.z}, {{1, 0, 0}, high.x},
                           {{-1, 0, 0}, -low.x}, {{0, 1, 0}, high.y},  {{0, -1, 0}, -low.y}};
    Passage passage;
    for (const Plane& plane : brush.slopes) {
        if (!narrow(passage, plane, placement))
            return;
    }
    for (const Plane& plane : sides) {
        if (!narrow(passage, plane, placement))
            return;
    }

    if (passage.starts_inside)
        start_contents_ |= brush.contents;
    if (result_.allsolid)
        return;

    if (!passage.starts_inside) {
        if (passage.enter < passage.leave && passage.before_entrance < result_.fraction)
            stop(passage.before_entrance, passage.entrance, brush, ent);
    } else if (passage.ends_inside) {
        result_.startsolid = result_.allsolid = true;
        stop(0, {}, brush, ent);
    } else {
        // A box may leave what it starts in. That is named only while nothing else is in the way.
        result_.startsolid = true;
        if (!result_.hit())
            result_.ent = ent;
    }
}

void Sweep::stop(float fraction, const Plane& plane, const Brush& brush, GameEntity* ent)
{
    result_.fraction = fraction;
    result_.plane = {plane.normal, plane.dist};
    result_.contents = brush.contents;
    result_.ent = ent;
    // The brush that stands for an entity's box does not outlive the trace.
    result_.surface = brush.contents & CONTENT_MONSTER ? &NO_SURFACE : &brush.surface;
}

TraceResult Sweep::result() const
{
    TraceResult result = result_;
    result.endpos = result.hit() ? start_ + (end_ - start_) * result.fraction : end_;
    return result;
}

} // namespace host
