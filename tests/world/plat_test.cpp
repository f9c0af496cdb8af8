// Platforms: carrying, speeding up and braking, and what is under them.
#include "tests/world/map_scene.h"

namespace {

using Platforms = MapScene;

// At the bottom its deck is 8 above the floor.
const std::string SHAFT = "model 1  200 -64 0  328 64 208\n";

// The model is 208 high and sinks by 200. Without a targetname the platform waits at the bottom
// and rises when someone steps on it.
TEST_F(Platforms, CarryAPlayerUpWaitForHerAndReturn)
{
    start(SHAFT + "{ classname func_plat model *1 }");
    GameEntity* plat = find("func_plat");
    EXPECT_EQ(plat->s.origin.z, -200);

    GameEntity* ada = join_at("Ada", {264, 0, 33});
    ASSERT_TRUE(run_until([&] { return plat->mover.phase == MOVERSTATE_TOP; }));
    EXPECT_NEAR(ada->s.origin.z, 208 + STANDING_Z, 1);
    // Ada still stands on the deck, which keeps the platform up for as long as she stays.
    run_seconds(5);
    EXPECT_NEAR(plat->s.origin.z, 0, 0.2);

    place(ada, {0, 0, STANDING_Z});
    ASSERT_TRUE(run_until([&] { return plat->mover.phase == MOVERSTATE_BOTTOM; }));
    EXPECT_NEAR(plat->s.origin.z, -200, 0.2);
    // There were two rides, up and down, with one start and one end sound each. The humming in
    // between must be off at rest.
    EXPECT_EQ(count_sounds("plats/pt1_strt.wav"), 2);
    EXPECT_EQ(count_sounds("plats/pt1_end.wav"), 2);
    EXPECT_EQ(plat->s.sound, 0);
}

TEST_F(Platforms, SpeedUpCruiseAndBrake)
{
    // The steps are units per frame. The first ride gains 5 a frame up to 20 and brakes the same
    // way: 30 + 4 * 20 + 30 = 140. The second is shorter than one step of 5 and is done in a
    // single one of 3.
    const std::pair<const char*, std::vector<float>> rides[] = {
        {"140", {5, 10, 15, 20, 20, 20, 20, 15, 10, 5}},
        {"3", {3}},
    };
    for (const auto& [height, expected] : rides) {
        // A platform with a targetname starts at the top, so its use sends it down.
        start(SHAFT + "{ classname func_plat model *1 targetname lift height " + height + " }");
        GameEntity* plat = named("lift");
        trigger("lift");
        // This frame gets the platform ready to move and is not part of the steps.
        run_frames();

        std::vector<float> steps;
        // The limit of 50 steps ends the loop even if the platform does not arrive.
        while (plat->mover.phase == MOVERSTATE_DOWN && steps.size() < 50) {
            const float before = plat->s.origin.z;
            run_frames();
            steps.push_back(before - plat->s.origin.z);
        }
        EXPECT_EQ(steps, expected);
    }
}

// To reach 15 a frame and brake again would take 5 + 10 + 15 + 10 + 5 = 45, more than the 40 there
// are. The speed must therefore stay below 15 a frame, or 150 a second.
TEST_F(Platforms, NeverReachFullSpeedOnAShortWay)
{
    start(SHAFT + "{ classname func_plat model *1 targetname lift height 40 }");
    GameEntity* plat = named("lift");
    trigger("lift");
    ASSERT_TRUE(run_until([&] {
        // Checked inside the condition, the speed is looked at in each frame and not just at the
        // end. It is negated because the platform goes down.
        EXPECT_LT(-plat->velocity.z, 150);
        return plat->mover.phase == MOVERSTATE_BOTTOM;
    }));
    EXPECT_NEAR(plat->s.origin.z, -40, 0.5);
}

TEST_F(Platforms, HurtAndTurnBackUnderALowCeiling)
{
    start("brush 200 -64 150  328 64 160\n" + SHAFT + "{ classname func_plat model *1 dmg 7 }");
    GameEntity* ada = join_at("Ada", {264, 0, 33});
    // This stops at the first hit, 100 - 7 = 93. By then the platform must already be on its way
    // down, or it would hurt her again.
    ASSERT_TRUE(run_until([&] { return ada->health < 100; }));
    EXPECT_EQ(ada->health, 93);
    EXPECT_EQ(find("func_plat")->mover.phase, MOVERSTATE_DOWN);
}

// What notices a player on the deck is an entity of its own, which outlives the platform. Ada
// steps into it after the platform is gone, and it must not try to start that.
TEST_F(Platforms, LeaveAHarmlessTriggerWhenRemoved)
{
    start(SHAFT + R"(
        { classname func_plat model *1 targetname lift }
        { classname trigger_relay targetname scrap killtarget lift }
    )");
    trigger("scrap");
    join_at("Ada", {264, 0, STANDING_Z});
    run_seconds(1);
    EXPECT_EQ(count_sounds("plats/pt1_strt.wav"), 0);
}

} // namespace
