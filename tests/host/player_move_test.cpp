// The player movement step.
#include "tests/host/fake_game.h"

#include <random>

namespace {

// Runs the engine's movement step against small text maps and checks where the player ends up. A
// test first stands the player on a map, which fills the shared move record, then calls hold,
// which repeats one command in short steps and lets position, velocity and flags carry over from
// step to step. Results are read from the same record.
class PlayerMove : public FakeGame {
protected:
    // On a floor at z = 0, looking along +x.
    void stand_among(const std::string& brushes)
    {
        // The floor's top is at z = 0, so a player at rest has its origin at z = 24.
        start("brush -2000 -2000 -16  2000 2000 0\n" + brushes);
        stand();
    }

    void stand()
    {
        // Positions are packed in eighths of a unit. The whole of move.s is replaced, so a test
        // must set its flags, type or place after this call.
        move.s = {.origin = {0, 0, 24 * 8}, .gravity = 800};
        // The record takes a plain function pointer, so the lambda can't capture gi and asks for
        // the services itself. It passes no entity to skip.
        move.trace = [](const Vec3* from, const Vec3* mins, const Vec3* maxs, const Vec3* to) {
            return host::services().trace(from, mins, maxs, to, nullptr, CLIPMASK_PLAYER);
        };
        move.pointcontents = gi.pointcontents;
    }

    void hold(MoveCommand cmd, int msec)
    {
        move.cmd = cmd;
        move.cmd.msec = 25;
        // Time goes in steps of 25 ms, so 1000 makes 40 steps, and a length between two multiples
        // is rounded up.
        for (int time = 0; time < msec; time += move.cmd.msec) {
            gi.Pmove(&move);
            // Keeps the peak over all steps, since a jump is over by the time hold returns.
            highest = std::max(highest, origin().z);
        }
    }

    Vec3 origin() const
    {
        return {move.s.origin[0] / 8.0f, move.s.origin[1] / 8.0f, move.s.origin[2] / 8.0f};
    }

    PlayerMoveRecord move{};
    float highest = 0;
};

TEST_F(PlayerMove, RunsWhereItLooksAndComesToAStop)
{
    stand_among("");
    // 0x2000 is an eighth of a full turn, 45 degrees. The same again in the command's angles makes
    // 90, so the run goes along +y.
    move.s.delta_angles[YAW] = 0x2000;
    hold({.angles = {0, 0x2000, 0}, .forwardmove = 400}, 1000);
    EXPECT_EQ(move.viewangles, (Vec3{0, 90, 0}));
    // Velocity is packed in eighths as well: 300 units a second.
    EXPECT_EQ(move.s.velocity, (PackedVec3{0, 300 * 8, 0}));
    EXPECT_EQ(move.groundentity, ref(records[0]));

    hold({}, 1000);
    EXPECT_EQ(move.s.velocity, PackedVec3{});
}

TEST_F(PlayerMove, ClimbsStepsButSlidesAlongWalls)
{
    // The first step is 18 high and is climbed. The second rises 19 above it and acts as a wall,
    // so the player, 16 wide to each side, stops at 150 - 16 = 134 and slides on towards -y.
    stand_among("brush 50 -900 0  900 900 18\n brush 150 -900 0  900 900 37");
    hold({.forwardmove = 400, .sidemove = 400}, 2000);
    EXPECT_EQ(origin().x, 134);
    EXPECT_EQ(origin().z, 18 + 24);
    EXPECT_LT(origin().y, -300);
}

TEST_F(PlayerMove, KeepsToTheGroundUpAndDownARamp)
{
    // The slope's surface is z = (x - 50) / 2, which reaches 100 at x = 250 and meets the flat
    // block there.
    stand_among("brush 50 -99 0  250 99 100 slope -1 0 2  50 0 0\n brush 250 -99 0  900 99 100");
    for (const std::int16_t forward : {400, -400}) {
        for (int step = 0; step < 70; ++step) {
            hold({.forwardmove = forward}, 25);
            // Checked after each single step, because a short hop off the ramp would not show in
            // the end position.
            ASSERT_NE(move.groundentity, nullptr) << origin().x;
        }
        EXPECT_EQ(origin().z, forward > 0 ? 124 : 24);
    }
}

TEST_F(PlayerMove, JumpsOnceForEachPress)
{
    stand_among("");
    hold({.upmove = 400}, 1000);
    // The peak is v * v / 2g: 270 * 270 / 1600 is about 45.6 above the resting 24. The whole
    // flight takes some 0.7 s, so the player has landed within the second and, with the key still
    // down, stays there.
    EXPECT_NEAR(highest, 24 + 270.0 * 270 / (2 * 800), 1);
    EXPECT_EQ(origin().z, 24);
    // One step with the key up is enough to allow the next jump.
    hold({}, 25);
    hold({.upmove = 400}, 25);
    EXPECT_EQ(move.groundentity, nullptr);
}

TEST_F(PlayerMove, StaysDuckedUnderALowCeiling)
{
    // The gap is 40 high. A standing box reaches 24 + 32 = 56 and doesn't fit, a ducked one
    // reaches 24 + 4 = 28 and does.
    stand_among("brush 30 -99 40  900 99 99");
    hold({.forwardmove = 400, .upmove = -400}, 1000);
    // The duck key is up now, but the box stays low for want of headroom.
    hold({}, 500);
    EXPECT_GT(origin().x, 80);
    EXPECT_EQ(move.maxs.z, 4);
    hold({.forwardmove = -400}, 1500);
    EXPECT_EQ(move.maxs.z, 32);
    EXPECT_EQ(move.viewheight, 22);
}

TEST_F(PlayerMove, SwimsUpAndSinksAgain)
{
    stand_among("brush -99 -99 0  99 99 200 slime");
    hold({.upmove = 400}, 500);
    EXPECT_EQ(move.waterlevel, 3);
    EXPECT_EQ(move.watertype, CONTENT_SLIME);
    hold({.upmove = 400}, 3000);
    EXPECT_LT(move.waterlevel, 3);
    hold({}, 5000);
    EXPECT_EQ(origin().z, 24);
}

TEST_F(PlayerMove, ReportsWhatItRunsInto)
{
    stand_among("");
    Record& crate = add(SOLIDITY_BOX, {60, 0, 16});
    hold({.forwardmove = 400}, 500);
    // The crate's near side is at 60 - 16 = 44, and the player's half width takes off another 16.
    EXPECT_EQ(origin().x, 28);
    // Only the first numtouch entries belong to the result. The crate must be listed once, however
    // often it was met.
    EXPECT_EQ(std::count(move.touchents.begin(), move.touchents.begin() + move.numtouch, ref(crate)), 1);
}

TEST_F(PlayerMove, EachTypeMovesInItsOwnWay)
{
    struct Case {
        PlayerMoveType type;
        float x, z;
    };
    // The wall's near side is at 30, so a normal player stops at 14. A gib rests with its origin
    // on the floor, a frozen one hangs where it was, and a spectator flies through the wall, with
    // some slack for its speed.
    for (const Case& expected :
         {Case{PMTYPE_NORMAL, 14, 24}, Case{PMTYPE_DEAD, 0, 24}, Case{PMTYPE_GIB, 0, 0},
          Case{PMTYPE_FROZEN, 0, 100}, Case{PMTYPE_SPECTATOR, 290, 100}}) {
        // Starts each case from a fresh movement state, so nothing carries over from the type
        // before.
        stand_among("brush 30 -99 0  40 99 400");
        move.s.pm_type = expected.type;
        move.s.origin[2] = 100 * 8;
        hold({.forwardmove = 400}, 1000);
        EXPECT_NEAR(origin().x, expected.x, expected.type == PMTYPE_SPECTATOR ? 10 : 0) << expected.type;
        EXPECT_EQ(origin().z, expected.z) << expected.type;
    }
}

TEST_F(PlayerMove, WaitsOutTheHoldAfterATeleport)
{
    stand_among("");
    move.s.pm_flags = PMFLAG_TELEPORTHOLD;
    // The time counts in units of 8 ms. After 100 ms the hold still lasts, and the next 50 ms run
    // past its end.
    move.s.pm_time = 14; // 112 ms
    hold({.forwardmove = 400}, 100);
    EXPECT_EQ(origin().x, 0);
    hold({.forwardmove = 400}, 50);
    EXPECT_GT(origin().x, 0);
}

TEST_F(PlayerMove, RoamsTheArenaWithoutGettingIntoAWall)
{
    start(host::read_file(BUNDLED_MAPS "/arena.map").value());
    stand();
    move.s.origin[1] = -400 * 8;
    // The fixed seed makes each run take the same walk.
    std::mt19937 generator(1);
    int deepest_water = 0;
    for (int leg = 0; leg < 1000; ++leg) {
        const auto yaw = static_cast<std::int16_t>(generator());
        // Up wins when both divide the leg, as at 35, and leg 0 goes up as well.
        const auto upmove = static_cast<std::int16_t>(leg % 5 == 0 ? 400 : leg % 7 == 0 ? -400 : 0);
        hold({.angles = {0, yaw, 0}, .forwardmove = 400, .upmove = upmove}, 1000);
        const Vec3 at = origin();
        // A trace from a point to itself moves nothing and only tells whether the box stands in
        // something solid.
        ASSERT_FALSE(move.trace(&at, &move.mins, &move.maxs, &at).startsolid) << testing::PrintToString(at);
        ASSERT_LE(std::max(std::abs(at.x), std::abs(at.y)), 640 - 16);
        deepest_water = std::max(deepest_water, move.waterlevel);
    }
    // Proves that the walk got to the pool, without which the wall checks would cover less than
    // they seem to.
    EXPECT_EQ(deepest_water, 3) << "the pool";
    EXPECT_GE(highest, 128 + 24) << "the gallery";
}

} // namespace
