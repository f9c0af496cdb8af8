// Traces, contents and links.
#include "tests/host/fake_game.h"

namespace {

// Checks the collision world through the engine's trace, pointcontents and link functions, on maps
// of a few brushes whose distances can be worked out by hand. The helpers pass a point or a 20
// unit cube, and entities come from add, which links them at once. This gap is what a trace keeps
// between its end and the surface it hit.
constexpr float GAP = 1.0f / 32;

class World : public FakeGame {
protected:
    TraceResult trace(Vec3 start, Vec3 end, std::uint32_t mask = CLIPMASK_SHOT, GameEntity* pass = nullptr)
    {
        // Null mins and maxs make the trace a point.
        return gi.trace(&start, nullptr, nullptr, &end, pass, mask);
    }

    // With a cube of 20 units.
    TraceResult sweep(Vec3 start, Vec3 end)
    {
        const Vec3 mins{-10, -10, -10};
        const Vec3 maxs{10, 10, 10};
        return gi.trace(&start, &mins, &maxs, &end, nullptr, CLIPMASK_SHOT);
    }

    std::uint32_t contents(Vec3 point) { return gi.pointcontents(&point); }

    std::vector<GameEntity*> in_box(Vec3 mins, Vec3 maxs, AreaKind kind, int max_count = 8)
    {
        std::vector<GameEntity*> found(max_count);
        // Cuts the list down to the count that was returned, so that comparing it checks order and
        // number together.
        found.resize(gi.BoxEdicts(&mins, &maxs, found.data(), max_count, kind));
        return found;
    }
};

TEST_F(World, ATraceStopsBeforeTheNearestBrushOrNamesTheWorld)
{
    // The farther brush comes first in the text, so a trace that simply took the first hit would
    // fail.
    start("brush 200 -50 -50  210 50 50\n brush 100 -50 -50  110 50 50 sky texture clouds");

    const TraceResult hit = sweep({0, 0, 0}, {300, 0, 0});
    // The face at 100, less 10 for half the cube, less the gap.
    EXPECT_TRUE(is_near(hit.endpos, {90 - GAP, 0, 0}));
    EXPECT_EQ(hit.plane.normal, (Vec3{-1, 0, 0}));
    EXPECT_EQ(hit.contents, CONTENT_SOLID);
    EXPECT_TRUE(hit.hit_sky());
    EXPECT_STREQ(hit.surface->name, "clouds");

    // The cube's side runs along y = 60 - 10 = 50, just where the brushes end. Touching is no hit.
    const TraceResult miss = sweep({0, 60, 0}, {300, 60, 0}); // brushes past both
    EXPECT_EQ(miss.fraction, 1);
    EXPECT_EQ(miss.ent, ref(records[0]));
    EXPECT_EQ(miss.plane.normal, Vec3{});
    // A miss still has a surface, with an empty name, so a caller may read it without a null
    // check.
    EXPECT_STREQ(miss.surface->name, "");
    // The line is already at y = 60 when it gets to x = 100, though the box around it overlaps the
    // brush.
    EXPECT_FALSE(trace({90, 30, 0}, {120, 120, 0}).hit()) << "passes the corner";
}

TEST_F(World, ABoxRestsOnASlopeWithItsCorner)
{
    start("brush 0 -50 0  100 50 100 slope -1 0 1  0 0 0");
    const TraceResult hit = sweep({40, 0, 200}, {40, 0, 0});
    // The surface is z = x. The cube's lower corner at x = 50 meets it at height 50, so the centre
    // stops at 60. The gap lies along the normal and is about 0.044 when measured upwards, hence
    // the wider tolerance.
    EXPECT_TRUE(is_near(hit.endpos, {40, 0, 60}, 0.05f));
    EXPECT_TRUE(is_near(hit.plane.normal, {-0.707f, 0, 0.707f}));
}

TEST_F(World, ATraceMayStartOrStayInSolid)
{
    start("brush -50 -50 -50  50 50 0");
    // Starting inside sets startsolid, but the way out counts as no hit.
    const TraceResult leaving = trace({0, 0, -10}, {0, 0, 10});
    EXPECT_TRUE(leaving.startsolid && !leaving.allsolid && !leaving.hit());

    const TraceResult staying = trace({0, 0, -10}, {0, 0, -20});
    EXPECT_TRUE(staying.startsolid && staying.allsolid);
    EXPECT_EQ(staying.endpos, (Vec3{0, 0, -10}));

    Record& box = add(SOLIDITY_BOX, {0, 0, 100});
    // The box reaches 16 and the cube 10, so they overlap at a distance of 25 and merely touch at
    // 26.
    EXPECT_EQ(sweep({25, 0, 100}, {25, 0, 100}).ent, ref(box));
    EXPECT_FALSE(sweep({26, 0, 100}, {26, 0, 100}).startsolid);
}

TEST_F(World, LiquidsCountOnlyWhenAskedFor)
{
    start("brush -50 -50 -50  50 50 0 lava");
    EXPECT_FALSE(trace({0, 0, 10}, {0, 0, -10}).hit());
    EXPECT_EQ(trace({0, 0, 10}, {0, 0, -10}, CLIPMASK_LIQUID).contents, CONTENT_LAVA);
    add(SOLIDITY_BOX, {0, 0, 0});
    // Contents add up: the point lies in the brush and in the box, and a box entity counts as a
    // monster.
    EXPECT_EQ(contents({0, 0, -1}), CONTENT_LAVA | CONTENT_MONSTER);
    EXPECT_EQ(contents({30, 0, 1}), 0u);
}

TEST_F(World, ATraceSkipsItsOwnAndWhatIsNotSolid)
{
    start();
    Record& owner = add(SOLIDITY_BOX, {100, 0, 0});
    Record& pass = add(SOLIDITY_BOX, {200, 0, 0});
    add(SOLIDITY_BOX, {300, 0, 0}).owner = ref(pass);
    // The entities stand in a row, so the first one hit shows which were skipped. With pass given,
    // that is pass itself, its owner at 100 and the one at 300 that it owns.
    pass.owner = ref(owner);
    add(SOLIDITY_TRIGGER, {400, 0, 0});
    // Changed after linking, so the trace must look at the present value and not at how it was
    // linked.
    add(SOLIDITY_BOX, {500, 0, 0}).solid = SOLIDITY_NONE;
    Record& corpse = add(SOLIDITY_BOX, {600, 0, 0});
    corpse.svflags = SVFLAG_DEADMONSTER;
    Record& monster = add(SOLIDITY_BOX, {700, 0, 0});

    const Vec3 end{1000, 0, 0};
    EXPECT_EQ(trace({}, end).ent, ref(owner));
    EXPECT_EQ(trace({}, end, CLIPMASK_SHOT, ref(pass)).ent, ref(corpse));
    // The player's mask leaves out the corpse that the shot's mask hits, so the next in the row is
    // found.
    EXPECT_EQ(trace({}, end, CLIPMASK_PLAYER, ref(pass)).ent, ref(monster));
    EXPECT_FALSE(trace({}, end, CLIPMASK_SOLID).hit());
}

TEST_F(World, BrushEntitiesMoveAndTurn)
{
    start("model 1  0 -4 0  100 4 50");
    Record& door = add(SOLIDITY_BRUSH, {500, 0, 0});
    gi.setmodel(ref(door), "*1");
    EXPECT_EQ(door.size, (Vec3{100, 8, 50}));
    // The model's coordinates are relative to the entity, so the door spans x 500 to 600 and its
    // near face is at y = 4.
    EXPECT_TRUE(is_near(trace({550, 80, 10}, {550, -80, 10}).endpos, {550, 4 + GAP, 10}));

    // A quarter turn lays the door along y: x 496 to 504, y 0 to 100. The old trace at x = 550 now
    // misses, and the cube stops at 496 - 10 = 486.
    door.s.angles[YAW] = 90;
    gi.linkentity(ref(door));
    EXPECT_FALSE(trace({550, 80, 10}, {550, -80, 10}).hit());
    const TraceResult hit = sweep({400, 80, 10}, {600, 80, 10});
    EXPECT_TRUE(is_near(hit.endpos, {486 - GAP, 80, 10}));
    EXPECT_TRUE(is_near(hit.plane.normal, {-1, 0, 0}));
    EXPECT_EQ(hit.ent, ref(door));
}

TEST_F(World, LinksFollowTheirEntities)
{
    start();
    Record& first = add(SOLIDITY_BOX, {0, 0, 0});
    Record& second = add(SOLIDITY_BOX, {100, 0, 0});
    Record& trigger = add(SOLIDITY_TRIGGER, {0, 0, 0});
    Record& ghost = add(SOLIDITY_NONE, {0, 0, 0});
    // One unit wider than the box itself: 100 - 16 - 1 = 83. That is why the query up to x = 90
    // below finds it.
    EXPECT_EQ(second.absmin, (Vec3{83, -17, -17}));
    EXPECT_TRUE(first.area.prev && !ghost.area.prev);
    // An entity that isn't solid goes on no list, but its link is counted.
    EXPECT_EQ(ghost.linkcount, 1);

    // Linking again must not list the entity twice.
    gi.linkentity(ref(first));
    EXPECT_EQ(in_box({}, {90, 0, 0}, AREAKIND_SOLID), (std::vector{ref(first), ref(second)}));
    EXPECT_EQ(in_box({}, {90, 0, 0}, AREAKIND_SOLID, 1), std::vector{ref(first)});
    EXPECT_EQ(in_box({}, {90, 0, 0}, AREAKIND_TRIGGERS), std::vector{ref(trigger)});

    gi.unlinkentity(ref(second));
    first.inuse = false;
    gi.linkentity(ref(first));
    EXPECT_EQ(second.area.prev, nullptr);
    // One from add and one from the second link. The link while out of use only takes it off the
    // list and isn't counted.
    EXPECT_EQ(first.linkcount, 2);
    EXPECT_TRUE(in_box({}, {90, 0, 0}, AREAKIND_SOLID).empty());
}

TEST(MapText, BadBrushesAreRefused)
{
    // In turn: a number too few, a maximum below its minimum, an unknown word, a model numbered 0,
    // and a slope whose normal has no length.
    for (const char* line : {"brush 0 0 0  1 1", "brush 0 0 0  1 1 -1", "brush 0 0 0  1 1 1 custard",
                             "model 0  0 0 0  1 1 1", "brush 0 0 0  1 1 1 slope 0 0 0  0 0 0"})
        EXPECT_THROW(host::parse_map(line), host::FatalError) << line;
}

} // namespace
