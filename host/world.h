// The running map with the entities linked into it: what traces and content tests look at.
#pragma once

#include "host/collision.h"
#include "host/links.h"

#include <set>

namespace host {

class World {
public:
    explicit World(EntityArray entities) : links(entities), entities_(entities) {}

    // Starts over with these brushes and nothing linked.
    void reset(std::vector<BrushModel> models);

    // The inline model with this model index, or null.
    const BrushModel* inline_model(int modelindex) const;

    TraceResult trace(Vec3 start, const Box& box, Vec3 end, const GameEntity* pass, std::uint32_t mask);
    std::uint32_t contents_at(Vec3 point);

    Links links;

    // Only kept for tests to read: a map is all one area, in which everything is within sight and earshot.
    std::set<int> open_portals;

private:
    Sweep sweep(Vec3 start, const Box& box, Vec3 end, const GameEntity* pass, std::uint32_t mask);
    void clip_to_entity(Sweep& move, GameEntity* ent, std::uint32_t mask) const;

    EntityArray entities_;
    std::vector<BrushModel> models_{1};
};

} // namespace host
