// Decides which brushes and entities are in the way of a trace.
#include "host/world.h"

namespace host {
namespace {

constexpr std::uint32_t ANY_CONTENTS = ~0u;

bool passes_through(const GameEntity* pass, const GameEntity* ent)
{
    // An entity doesn't block itself, what it owns, or its own owner, so a missile can leave the
    // one that fired it. A null pass excludes nothing.
    return pass && (ent == pass || head_of(ent).owner == pass || head_of(pass).owner == ent);
}

} // namespace

void World::reset(std::vector<BrushModel> models)
{
    models_ = std::move(models);
    links.clear();
    open_portals.clear();
}

const BrushModel* World::inline_model(int modelindex) const
{
    // The world's own index doesn't count as an inline model. With three models loaded, only the
    // offsets 1 and 2 from MODELINDEX_WORLD are accepted.
    if (modelindex <= MODELINDEX_WORLD || modelindex - MODELINDEX_WORLD >= std::ssize(models_))
        return nullptr;
    const BrushModel& model = models_[modelindex - MODELINDEX_WORLD];
    return model.brushes.empty() ? nullptr : &model;
}

TraceResult World::trace(Vec3 start, const Box& box, Vec3 end, const GameEntity* pass, std::uint32_t mask)
{
    return sweep(start, box, end, pass, mask).result();
}

std::uint32_t World::contents_at(Vec3 point)
{
    // A box without size that goes nowhere, tested against every kind of contents, gives what is
    // at the point.
    return sweep(point, {}, point, nullptr, ANY_CONTENTS).start_contents();
}

Sweep World::sweep(Vec3 start, const Box& box, Vec3 end, const GameEntity* pass, std::uint32_t mask)
{
    GameEntity* const world = entities_[0];
    Sweep move(start, box, end, world);
    // There must be a first model: the constructor puts in an empty one, and the list given to
    // reset must have one too.
    for (const Brush& brush : models_.front().brushes) {
        if ((brush.contents & mask) && brush.box.touches(move.reach()))
            move.clip(brush, {}, world);
    }
    for (GameEntity* ent : links.touching(move.reach(), AREAKIND_SOLID)) {
        if (!passes_through(pass, ent))
            clip_to_entity(move, ent, mask);
    }
    return move;
}

void World::clip_to_entity(Sweep& move, GameEntity* ent, std::uint32_t mask) const
{
    const EntityHead& head = head_of(ent);
    if ((head.svflags & SVFLAG_DEADMONSTER) && !(mask & CONTENT_DEADMONSTER))
        return;

    // A box gets only an origin and no axes from its angles. When the mask leaves out monsters it
    // falls through to the brush test below, which turns it away.
    if (head.solid == SOLIDITY_BOX && (mask & CONTENT_MONSTER)) {
        move.clip({.box = {head.mins, head.maxs}, .contents = CONTENT_MONSTER}, {head.s.origin}, ent);
        return;
    }
    const BrushModel* model = inline_model(head.s.modelindex);
    if (head.solid != SOLIDITY_BRUSH || !model)
        return;
    const Placement placement{head.s.origin, axes_of(head.s.angles)};
    for (const Brush& brush : model->brushes) {
        if (brush.contents & mask)
            move.clip(brush, placement, ent);
    }
}

} // namespace host
