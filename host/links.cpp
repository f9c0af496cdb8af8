// Linked boxes lie packed in two lists, which are quick to scan for the thousand entities of a full map.
#include "host/links.h"

namespace host {
namespace {

// Keeps the boxes of linked entities in a list of solids and a list of triggers, while places_
// tells for a slot which list and index it has. link unlinks first, writes the bounds into the
// entity's head and appends a copy of the box; touching scans one of the lists. As the box is a
// copy, an entity that moves is found at its old place until it is linked again.
Box box_in_world(const EntityHead& ent)
{
    const Box box{ent.mins, ent.maxs};
    if (ent.solid != SOLIDITY_BRUSH || ent.s.angles.is_zero())
        return box.moved(ent.s.origin);

    // Large enough for every angle.
    const Vec3 farthest_corner = box.joined({-box.maxs, -box.mins}).maxs;
    // For mins (-3, 0, 0) and maxs (1, 4, 0) the farthest corner is (3, 4, 0), so the box reaches
    // 5 units from the origin on every side.
    return Box{ent.s.origin, ent.s.origin}.grown(VectorLength(farthest_corner));
}

} // namespace

void Links::link(int slot)
{
    unlink(slot);
    EntityHead& ent = head_of(entities_[slot]);
    if (slot == 0 || !ent.inuse)
        return;

    const Box box = box_in_world(ent).grown(LINK_MARGIN);
    ent.size = ent.maxs - ent.mins;
    ent.absmin = box.mins;
    ent.absmax = box.maxs;
    ++ent.linkcount;
    // An entity that is not solid still gets fresh bounds and a new link count, but enters no
    // list.
    if (ent.solid == SOLIDITY_NONE)
        return;

    std::vector<Link>& list = ent.solid == SOLIDITY_TRIGGER ? triggers_ : solids_;
    places_[slot] = {&list, list.size()};
    list.push_back({box, slot});
    ent.area = {&anchor_, &anchor_};
}

void Links::unlink(int slot)
{
    head_of(entities_[slot]).area = {};
    places_.resize(std::max<std::size_t>(places_.size(), slot + 1));
    const Place place = places_[slot];
    if (!place.list)
        return;

    // The last link fills the gap, so nothing else has to shift.
    const Link last = place.list->back();
    (*place.list)[place.index] = last;
    places_[last.slot] = place;
    place.list->pop_back();
    // Must follow the update of the moved link's place: when the removed link is itself the last,
    // both are the same slot, and it has to end up empty.
    places_[slot] = {};
}

void Links::clear()
{
    solids_.clear();
    triggers_.clear();
    places_.clear();
}

const std::vector<GameEntity*>& Links::touching(const Box& box, AreaKind kind)
{
    found_.clear();
    for (const Link& link : kind == AREAKIND_SOLID ? solids_ : triggers_) {
        // The solidity is read anew, since it may have changed after linking.
        if (link.box.touches(box) && head_of(entities_[link.slot]).solid != SOLIDITY_NONE)
            found_.push_back(entities_[link.slot]);
    }
    std::sort(found_.begin(), found_.end());
    return found_;
}

} // namespace host
