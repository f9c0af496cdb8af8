// Sweeps a box through brushes. To touch a brush is not to be in it, so a box may rest exactly on a floor.
#pragma once

#include "host/map.h"

namespace host {

// A sweep that hits something stops this far before it, so that rounding never leaves the box inside.
constexpr float SURFACE_GAP = 1.0f / 32;

// Where the brushes of an entity are.
struct Placement {
    Vec3 origin;
    Axes axes;
};

// One move of a box, and the first thing in its way among those that it has been clipped against.
class Sweep {
public:
    Sweep(Vec3 start, const Box& box, Vec3 end, GameEntity* world);

    // All the space that the move passes through.
    const Box& reach() const { return reach_; }

    void clip(const Brush& brush, const Placement& placement, GameEntity* ent);

    // The contents of all brushes that the box starts in.
    std::uint32_t start_contents() const { return start_contents_; }

    TraceResult result() const;

private:
    struct Passage;
    bool narrow(Passage& passage, const Plane& plane, const Placement& placement) const;
    void stop(float fraction, const Plane& plane, const Brush& brush, GameEntity* ent);

    Vec3 start_;
    Vec3 end_;
    Box box_;
    Box reach_;
    std::uint32_t start_contents_ = 0;
    TraceResult result_{};
};

} // namespace host
