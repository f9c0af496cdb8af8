// Which entities are linked into the world, and where.
#pragma once

#include "host/entity_array.h"
#include "host/geometry.h"

#include <vector>

namespace host {

// A linked box is this much larger on every side than its entity, so that what rests against it touches it.
constexpr float LINK_MARGIN = 1;

class Links {
public:
    explicit Links(EntityArray entities) : entities_(entities) {}

    void link(int slot);
    void unlink(int slot);

    // Forgets all entities without touching their records, which may be gone.
    void clear();

    // The entities whose linked boxes touch a box. They are in slot order, so that the order of linking,
    // which a save does not keep, decides nothing. The next call overwrites the list.
    const std::vector<GameEntity*>& touching(const Box& box, AreaKind kind);

private:
    struct Link {
        Box box;
        int slot;
    };

    struct Place {
        std::vector<Link>* list = nullptr;
        std::size_t index = 0;
    };

    EntityArray entities_;
    std::vector<Link> solids_;
    std::vector<Link> triggers_;
    std::vector<Place> places_; // by slot
    std::vector<GameEntity*> found_;
    AreaLink anchor_{}; // what the area of a linked entity points to
};

} // namespace host
