// Triggers: whom they fire for, counters, hurting, pushing, gravity, monster jumps and keys.
#include "tests/world/map_scene.h"

namespace {

using Triggers = MapScene;
using Locks = MapScene;

// Around the spot where the first player stands.
const std::string VOLUME = "model 1  -48 -48 0  48 48 64\n";

TEST_F(Triggers, FireForWhomTheirFlagsAndDirectionAdmit)
{
    const std::pair<const char*, int> cases[] = {
        {"trigger_multiple wait 1", 3},       {"trigger_multiple wait 1 angle 45", 3},
        {"trigger_multiple angle 180", 0},    {"trigger_multiple spawnflags 2", 0},
        {"trigger_multiple spawnflags 4", 0}, {"trigger_once", 1},
    };
    // Each start counts afresh, so the numbers hold for one case. Ada stands in the volume for 25
    // frames, which are 2.5 seconds: wait 1 fires at about 0, 1 and 2 seconds, 3 times in all. Her
    // view lies within 90 degrees of 45 but not of 180. With spawnflags 4 the trigger waits to be
    // used, so her touch does nothing.
    for (const auto& [keys, times] : cases) {
        start_with_witness(VOLUME + "{ classname " + keys + " model *1 target witness }");
        join("Ada");
        run_frames(25);
        EXPECT_EQ(witnessed(), times) << keys;
        EXPECT_EQ(count("trigger_once"), 0);
    }
}

// Standing across its direction, at a right angle either way, is facing it; half a degree further is not.
TEST_F(Triggers, FireForAPlayerStandingAcrossTheirDirection)
{
    // A yaw in play lies in -180..180, so that 180 comes as -180.
    const auto in_play = [](float yaw) { return yaw >= 180 ? yaw - 360 : yaw < -180 ? yaw + 360 : yaw; };
    for (const float direction : {90.0F, 180.0F, 270.0F, 360.0F}) {
        for (const float side : {-1.0F, 1.0F}) {
            for (const auto& [past, times] : {std::pair{0.0F, 1}, {0.5F, 0}}) {
                const float yaw = in_play(direction + side * (90 + past));
                // A wait far longer than the 3 frames keeps the count at 0 or 1, however often she
                // touches the volume.
                start_with_witness(VOLUME + "{ classname trigger_multiple wait 9 angle " +
                                   std::to_string(direction) + " model *1 target witness }");
                face(join("Ada"), {0, yaw, 0});
                run_frames(3);
                EXPECT_EQ(witnessed(), times) << "angle " << direction << ", yaw " << yaw;
            }
        }
    }
}

TEST_F(Triggers, OfOlderMapsWaitToBeSwitchedOn)
{
    start_with_witness(VOLUME +
                       "{ classname trigger_once model *1 target witness targetname trap spawnflags 1 }");
    EXPECT_TRUE(contains(console(), "fixed TRIGGERED flag on trigger_once at (0 0 32)\n"));
    join("Ada");
    run_frames(3);
    trigger("trap");
    // No frame has run since the use, which only switches the trigger on: it is her next touch
    // that fires it. The 0 also covers her 3 frames in the volume before.
    EXPECT_EQ(witnessed(), 0);
    run_frames(3);
    EXPECT_EQ(witnessed(), 1);
}

TEST_F(Triggers, CountDownAndFireOnce)
{
    start_with_witness(R"(
        { classname trigger_always target counter }
        { classname trigger_counter targetname counter target witness count 3 }
    )");
    GameEntity* ada = join("Ada");
    run_frames();
    // The trigger_always has taken one of the three counts by now, so this use leaves 1 and the
    // next completes the sequence. The use after that must not fire the witness again.
    trigger("counter", ada);
    EXPECT_EQ(last_centered(ada), "1 more to go...");
    trigger("counter", ada);
    trigger("counter", ada);
    EXPECT_EQ(last_centered(ada), "Sequence completed!");
    EXPECT_EQ(witnessed(), 1);
}

// Below 0 a counter only counts on down, and stops at the least number there is.
TEST_F(Triggers, CountingFromBelowZeroNeverCompletes)
{
    // One use takes -3 to -4. INT_MIN has to stay as it is, because one less would overflow an
    // int, which C++ leaves undefined.
    for (const auto& [count, left] : {std::pair{"-3", -4}, {"-2147483648", INT_MIN}}) {
        start_with_witness(
            std::string("{ classname trigger_counter targetname counter target witness count ") + count +
            " }");
        GameEntity* ada = join("Ada");
        run_frames();
        trigger("counter", ada);
        run_frames();
        ASSERT_NE(find("trigger_counter"), nullptr) << count;
        EXPECT_EQ(find("trigger_counter")->count, left);
        EXPECT_EQ(last_centered(ada), "");
        EXPECT_EQ(count_sounds("misc/talk1.wav"), 0);
        EXPECT_EQ(witnessed(), 0);
    }
}

TEST_F(Triggers, HurtEveryFrameOrEverySecond)
{
    // 50 frames are 5 seconds. Losing 1 a frame leaves 50; flag 16 slows that to once a second,
    // which leaves 95; flag 1 starts the trigger switched off.
    for (const auto& [flags, left] : {std::pair{"0", 50}, {"16", 95}, {"1", 100}}) {
        start(VOLUME + "{ classname trigger_hurt model *1 dmg 1 spawnflags " + flags + " }");
        GameEntity* ada = join("Ada");
        run_frames(50);
        EXPECT_EQ(ada->health, left) << flags;
    }
}

TEST_F(Triggers, BlowAPlayerAway)
{
    start(VOLUME + "{ classname trigger_push model *1 angle -1 speed 60 spawnflags 1 }");
    GameEntity* ada = join("Ada");
    // Angle -1 means straight up. The volume ends at 64, so she gets to 200 on the speed that the
    // push gave her. With spawnflags 1 it pushes once and is then gone.
    EXPECT_TRUE(run_until([&] { return ada->s.origin.z > 200; }));
    EXPECT_EQ(count_sounds("misc/windfly.wav"), 1);
    EXPECT_EQ(count("trigger_push"), 0);
}

TEST_F(Triggers, WeakenGravityByAFraction)
{
    start(VOLUME + "{ classname trigger_gravity model *1 gravity 0.25 }");
    GameEntity* ada = join("Ada");
    run_frames();
    EXPECT_EQ(ada->client->ps.pmove.gravity, 200);
}

TEST_F(Triggers, ThrowOnlyWalkingMonstersAlongTheXAxis)
{
    start(VOLUME + "{ classname trigger_monsterjump model *1 height 300 }");
    GameEntity* pad = find("trigger_monsterjump");
    for (const auto& [flags, velocity] : {std::pair{0U, Vec3{200, 0, 300}}, {ENTFLAG_FLY, {}}}) {
        GameEntity* monster = G_Spawn();
        monster->svflags = SVFLAG_MONSTER;
        monster->flags = flags;
        monster->groundentity = world();
        // Touched by hand, with no frame run afterwards, so the velocity is just what the pad
        // gave: 200 along x with the height as upward speed, or still zero for the flyer.
        pad->touch(pad, monster, {});
        EXPECT_TRUE(is_near(monster->velocity, velocity));
    }
}

TEST_F(Locks, AskForTheirKeyThenTakeItAndOpenTheDoor)
{
    start(VOLUME + R"(
        model 2  200 -64 0  216 64 108
        { classname trigger_multiple model *1 target lock }
        { classname trigger_key targetname lock item key_blue_key target gate }
        { classname func_door model *2 angle -1 targetname gate wait -1 }
        { classname key_blue_key origin "-300 0 24" }
    )");
    GameEntity* ada = join("Ada");
    run_seconds(2);
    // The trigger_multiple works the lock again and again during these 2 seconds, yet the refusal
    // must sound only once.
    EXPECT_EQ(last_centered(ada), "You need the Blue Key");
    EXPECT_EQ(count_sounds("misc/keytry.wav"), 1);

    place(ada, {-300, 0, STANDING_Z});
    run_frames(2);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_BLUE_KEY], 1);
    place(ada, {0, 0, STANDING_Z});
    run_seconds(2);
    // The door is 108 high and rises by its height less the default lip of 8, hence 100. Wait -1
    // keeps it up there until this check.
    EXPECT_TRUE(is_near(named("gate")->s.origin, {0, 0, 100}));
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_BLUE_KEY], 0);
    EXPECT_EQ(count_sounds("misc/keyuse.wav"), 1);
}

TEST_F(Locks, InCoopTakeTheSameKeyOrCubeFromEverybody)
{
    set("coop", "1");
    start(R"(
        { classname trigger_key targetname locks item key_power_cube target x }
        { classname trigger_key targetname locks item key_red_key target x }
    )");
    GameEntity* players[] = {join("Ada"), join("Bob"), join("Cy")};
    // Each bit stands for one cube. The lowest that Ada holds is 0b010, and it goes from whoever
    // has it: 0b110 becomes 0b100 and 0b011 becomes 0b001. Cy's 0b101 lacks it, so Cy's mask and
    // count stay.
    const std::uint32_t cubes[] = {0b110, 0b011, 0b101};
    for (int index = 0; index < 3; ++index) {
        ClientPersistent& pers = players[index]->client->pers;
        pers.cubemask = cubes[index];
        // Two of each tell taking one from taking all: the cube lock lowers the count by one, the
        // key lock empties it.
        pers.inventory[ITEMID_POWER_CUBE] = pers.inventory[ITEMID_RED_KEY] = 2;
    }
    trigger("locks", players[0]);

    const std::uint32_t left[] = {0b100, 0b001, 0b101};
    for (int index = 0; index < 3; ++index) {
        const ClientPersistent& pers = players[index]->client->pers;
        EXPECT_EQ(pers.cubemask, left[index]);
        EXPECT_EQ(pers.inventory[ITEMID_POWER_CUBE], index == 2 ? 2 : 1);
        EXPECT_EQ(pers.inventory[ITEMID_RED_KEY], 0);
    }
}

} // namespace
