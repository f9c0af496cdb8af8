// Trains along their corners, elevators and ships.
#include "tests/world/map_scene.h"

namespace {

struct Trains : MapScene {
    GameEntity* train = nullptr;

    // Its lowest corner is its origin, and its first path corner is "a".
    void start_line(const std::string& train_keys, const std::string& rest)
    {
        start_with_witness("model 1  0 0 0  64 64 8\n{ classname func_train model *1 target a " + train_keys +
                           " } " + R"({ classname path_corner targetname a origin "200 0 0" target b } )" +
                           rest);
        train = find("func_train");
    }

    bool reaches(Vec3 place)
    {
        return run_until([&] { return bool(is_near(train->s.origin, place, 0.2F)); });
    }

    // Lines that cut a firing of "call" short, on the console since the start or the last clear.
    int circles() const
    {
        const std::string text = console();
        const std::string line = "G_UseTargets: target call runs in a circle\n";
        int found = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++found;
        return found;
    }
};

TEST_F(Trains, CarryARiderAlongTheirCornersWaitAndFirePathTargets)
{
    start_line("targetname train", R"(
        { classname path_corner targetname b origin "400 0 0" target c wait 2 pathtarget witness }
        { classname path_corner targetname c origin "400 0 100" }
    )");
    GameEntity* ada = join_at("Ada", {232, 32, 33});
    run_frames(3);
    trigger("train");
    ASSERT_TRUE(reaches({400, 0, 0}));
    run_frames(19);
    EXPECT_EQ(train->s.origin.z, 0);
    EXPECT_EQ(witnessed(), 1);
    run_seconds(3);
    EXPECT_TRUE(is_near(train->s.origin, {400, 0, 100}));
    EXPECT_TRUE(is_near(ada->s.origin, {432, 32, 132}, 1));
}

TEST_F(Trains, ThatToggleStopWhenUsedAndAtCornersThatWaitForEver)
{
    start_line("targetname train spawnflags 2", R"(
        { classname path_corner targetname b origin "400 0 0" target c wait -1 }
        { classname path_corner targetname c origin "400 100 0" }
    )");
    trigger("train");
    ASSERT_TRUE(reaches({250, 0, 0}));
    trigger("train");
    run_seconds(1);
    EXPECT_EQ(train->s.origin.x, 250);
    trigger("train");
    run_seconds(5);
    EXPECT_TRUE(is_near(train->s.origin, {400, 0, 0}));
    trigger("train");
    EXPECT_TRUE(reaches({400, 100, 0}));
}

TEST_F(Trains, ThatToggleReachAtOnceTheCornerWhereTheyStopAndFireItsPathTarget)
{
    // b waits for ever, and c stands on it, so the train is at c as soon as it is at b.
    for (const char* wait_at_c : {"0", "-1"}) {
        start_line("targetname train spawnflags 2", std::string(R"(
            { classname path_corner targetname b origin "400 0 0" target c wait -1 }
            { classname path_corner targetname c origin "400 0 0" target d pathtarget witness wait )") +
                                                        wait_at_c + R"( }
            { classname path_corner targetname d origin "400 100 0" }
        )");
        trigger("train");
        ASSERT_TRUE(reaches({400, 0, 0}));
        EXPECT_EQ(witnessed(), 1) << wait_at_c;
        run_seconds(2);
        EXPECT_TRUE(is_near(train->s.origin, {400, 0, 0}));

        trigger("train");
        EXPECT_TRUE(reaches({400, 100, 0}));
        EXPECT_EQ(witnessed(), 1) << wait_at_c;
    }
}

TEST_F(Trains, PassInOneFrameEveryCornerThatStandsWhereTheyArrive)
{
    // c and d stand on b, so the train is at all three as soon as it is at b, whether it stops there or
    // goes straight on to e.
    for (const auto& [train_keys, wait_at_b] :
         {std::pair{"targetname train spawnflags 2", "-1"}, {"targetname train", "0"}}) {
        start_line(train_keys, std::string(R"(
            { classname path_corner targetname b origin "400 0 0" target c pathtarget witness wait )") +
                                   wait_at_b + R"( }
            { classname path_corner targetname c origin "400 0 0" target d pathtarget witness }
            { classname path_corner targetname d origin "400 0 0" target e pathtarget witness }
            { classname path_corner targetname e origin "400 100 0" }
        )");
        trigger("train");
        ASSERT_TRUE(reaches({400, 0, 0}));
        EXPECT_EQ(witnessed(), 3) << train_keys;
        if (wait_at_b[0] == '-') {
            run_seconds(2);
            EXPECT_TRUE(is_near(train->s.origin, {400, 0, 0}));
            trigger("train");
        }
        EXPECT_TRUE(reaches({400, 100, 0})) << train_keys;
        EXPECT_EQ(witnessed(), 3) << train_keys;
    }
}

TEST_F(Trains, PassAHundredCornersOnOneSpotSixtyFourAFrame)
{
    // b and the 99 corners after it stand on one spot; the last leads on to the end.
    std::string corners;
    for (int corner = 1; corner <= 100; ++corner) {
        const std::string next = corner < 100 ? "c" + std::to_string(corner + 1) : "end";
        corners += "{ classname path_corner targetname " +
                   std::string(corner == 1 ? "b" : "c" + std::to_string(corner)) +
                   R"( origin "400 0 0" pathtarget witness target )" + next + " }\n";
    }
    start_line("", corners + R"({ classname path_corner targetname end origin "400 100 0" })");
    ASSERT_TRUE(reaches({400, 0, 0}));
    EXPECT_EQ(witnessed(), 64);
    run_frames(1);
    EXPECT_EQ(witnessed(), 100);
    EXPECT_TRUE(reaches({400, 100, 0}));
}

TEST_F(Trains, JumpOntoOneTeleportCornerButNotTwo)
{
    start_line("", R"(
        { classname path_corner targetname b origin "900 0 0" target c spawnflags 1 }
        { classname path_corner targetname c origin "900 50 0" target d }
        { classname path_corner targetname d origin "700 0 0" target b spawnflags 1 }
    )");
    EXPECT_TRUE(is_near(train->s.origin, {900, 0, 0}));
    run_seconds(2);
    EXPECT_TRUE(is_near(train->s.origin, {700, 0, 0}));
    EXPECT_EQ(events(train), (std::vector{EVENT_TELEPORT, EVENT_TELEPORT}));
    EXPECT_TRUE(contains(console(), "connected teleport path_corners, see path_corner at (900 0 0)\n"));
}

TEST_F(Trains, TakeAFrameForEachLegOfACornerThatLeadsToItself)
{
    start_line("", R"({ classname path_corner targetname b origin "210 0 0" target b pathtarget witness })");
    run_seconds(1);
    clear_records();
    run_frames(5);
    EXPECT_EQ(witnessed(), 5);

    start_line("spawnflags 2", R"({ classname path_corner targetname b origin "210 0 0" target b wait -1 })");
    run_seconds(1);
    EXPECT_TRUE(is_near(train->s.origin, {210, 0, 0}));

    // Two corners on one spot that lead to each other: the train goes round them once a frame.
    start_line("", R"(
        { classname path_corner targetname b origin "400 0 0" target c pathtarget witness }
        { classname path_corner targetname c origin "400 0 0" target b pathtarget witness }
    )");
    ASSERT_TRUE(reaches({400, 0, 0}));
    EXPECT_EQ(witnessed(), 2);
    clear_records();
    run_frames(5);
    EXPECT_EQ(witnessed(), 10);
}

// b calls the elevator back to b. The second arrival there finds "call" still firing, and sets off for m2;
// the first, going on, is at b again at once, where the elevator now leaves the train alone, as its leg to
// m2 is under way.
TEST_F(Trains, ThatACornerCallsBackGoOnOnceTheCallIsCut)
{
    start_line("targetname train spawnflags 1", R"(
        { classname path_corner targetname b origin "400 0 0" target m2 pathtarget call }
        { classname path_corner targetname m2 origin "500 0 0" target b }
        { classname trigger_elevator targetname lift target train }
        { classname trigger_relay targetname call target lift pathtarget b }
        { classname trigger_relay targetname call target witness }
    )");
    for (const int round : {1, 2}) {
        ASSERT_TRUE(reaches({400, 0, 0}));
        EXPECT_EQ(witnessed(), 3 * round);
        EXPECT_EQ(circles(), round);
        EXPECT_TRUE(run_until([&] { return train->s.origin.x >= 499.8F; }, 1.2F)) << train->s.origin.x;
    }
}

// As above, but "call" first stops the train, so that the elevator takes it back to b at every arrival there
// that is not within the firing: each goes on to b at once, as its leg to m2 is under way. The 64th arrival
// of the train within one frame makes the next leg to b wait for the next frame.
TEST_F(Trains, ThatTheirCornerStopsAndCallsBackPassItSixtyFourTimesAFrame)
{
    start_line("targetname train spawnflags 3", R"(
        { classname path_corner targetname b origin "400 0 0" target m2 pathtarget call }
        { classname path_corner targetname m2 origin "500 0 0" target b }
        { classname trigger_elevator targetname lift target train }
        { classname trigger_relay targetname call target train }
        { classname trigger_relay targetname call target lift pathtarget b }
        { classname trigger_relay targetname call target witness }
    )");
    ASSERT_TRUE(reaches({400, 0, 0}));
    EXPECT_EQ(witnessed(), 2 * 64);
    EXPECT_EQ(circles(), 64);
}

// The elevator takes the train back to b; within that second arrival it sets off for m2, but then stops, at
// b as it waits there for ever, or because "call" then stops it. It goes nowhere, so the leg back to b waits
// for the next frame, and the train passes b once a frame, as the first arrival's firing ends each time.
TEST_F(Trains, ThatAreStoppedAfterTheirCornerCallsThemBackTakeAFrameForEachArrivalThere)
{
    for (const auto& [wait_at_b, stopper] :
         {std::pair{"-1", ""}, {"0", "{ classname trigger_relay targetname call target train }"}}) {
        SCOPED_TRACE(wait_at_b);
        start_line("targetname train spawnflags 3", std::string(R"(
            { classname path_corner targetname b origin "400 0 0" target m2 pathtarget call wait )") +
                                                        wait_at_b + R"( }
            { classname path_corner targetname m2 origin "500 0 0" target b }
            { classname trigger_elevator targetname lift target train }
            { classname trigger_relay targetname call target lift pathtarget b }
            )" + stopper + R"(
            { classname trigger_relay targetname call target witness }
        )");
        ASSERT_TRUE(reaches({400, 0, 0}));
        EXPECT_EQ(witnessed(), 2);
        EXPECT_EQ(circles(), 1);
        clear_records();
        run_frames(5);
        EXPECT_EQ(witnessed(), 10);
        EXPECT_EQ(circles(), 5);
        EXPECT_TRUE(is_near(train->s.origin, {400, 0, 0}));
    }
}

TEST_F(Trains, ThatToggleStoppedAtACornerGoOnWhenUsedAfterASave)
{
    enable_saves();
    start_line("targetname train spawnflags 2", R"(
        { classname path_corner targetname b origin "400 0 0" target c wait -1 }
        { classname path_corner targetname c origin "400 100 0" }
    )");
    join("Ada");
    trigger("train");
    ASSERT_TRUE(reaches({400, 0, 0}));
    run_seconds(1);
    ASSERT_EQ(fatal_error([&] { execute("save a; load a"); }), "");
    train = find("func_train");
    run_seconds(1);
    EXPECT_TRUE(is_near(train->s.origin, {400, 0, 0}));
    trigger("train");
    EXPECT_TRUE(reaches({400, 100, 0}));
}

// A fatal error within the arrival at b leaves nothing of that arrival behind: after a load the train arrives
// at b afresh, fires its path target half a second later and reaches c a second after b.
TEST_F(Trains, ArriveAfreshAfterALoadThatFollowsAFatalErrorWithinAnArrival)
{
    enable_saves();
    start_line("", R"(
        { classname path_corner targetname b origin "400 0 0" target c pathtarget later }
        { classname path_corner targetname c origin "400 100 0" }
        { classname trigger_relay targetname later target witness delay 0.5 }
    )");
    join("Ada");
    ASSERT_TRUE(reaches({300, 0, 0}));
    ASSERT_EQ(fatal_error([&] { execute("save a"); }), "");
    while (globals.num_edicts < game.maxentities)
        G_Spawn();
    EXPECT_EQ(fatal_error([&] { reaches({400, 0, 0}); }), "ED_Alloc: no free edicts");

    ASSERT_EQ(fatal_error([&] { execute("load a"); }), "");
    train = find("func_train");
    ASSERT_TRUE(reaches({400, 0, 0}));
    run_seconds(0.6F);
    EXPECT_EQ(witnessed(), 1);
    EXPECT_TRUE(run_until([&] { return is_near(train->s.origin, {400, 100, 0}, 0.2F); }, 0.6F));
}

TEST_F(Trains, StopAtAMissingCorner)
{
    start_line("", "");
    run_seconds(1);
    EXPECT_TRUE(is_near(train->s.origin, {200, 0, 0}));
    EXPECT_TRUE(contains(console(), "train_next: bad target b\n"));
}

TEST_F(Trains, GrindWhatBlocksThemTwiceASecond)
{
    start_line("dmg 10 targetname train spawnflags 1", R"(
        { classname path_corner targetname b origin "200 0 100" target c wait 1 }
        { classname path_corner targetname c origin "200 0 0" }
    )");
    ASSERT_TRUE(reaches({200, 0, 100}));
    GameEntity* ada = join_at("Ada", {232, 32, STANDING_Z});
    ASSERT_TRUE(run_until([&] { return ada->health < 100; }));
    run_frames(13);
    EXPECT_EQ(ada->health, 70);
}

TEST_F(Trains, GoToTheFloorThatAnElevatorButtonNames)
{
    start_line("targetname train", R"(
        { classname path_corner targetname top origin "200 0 300" wait -1 }
        { classname trigger_elevator targetname lift target train }
        { classname trigger_relay targetname up target lift pathtarget top }
        { classname trigger_relay targetname lost target lift pathtarget attic }
    )");
    trigger("lost");
    EXPECT_TRUE(contains(console(), "elevator used with bad pathtarget: attic\n"));
    trigger("up");
    EXPECT_TRUE(reaches({200, 0, 300}));
}

TEST_F(Trains, ShipsAppearWhenUsedAndTheirBombFliesOnWithThem)
{
    start_with_witness(R"(
        { classname misc_viper targetname ship target a }
        { classname path_corner targetname a origin "0 500 400" target b }
        { classname path_corner targetname b origin "1500 500 400" }
        { classname misc_viper_bomb targetname bomb origin "0 500 400" dmg 100 target witness }
    )");
    EXPECT_TRUE(named("ship")->svflags & SVFLAG_NOCLIENT);
    trigger("ship");
    run_frames(2);
    EXPECT_FALSE(named("ship")->svflags & SVFLAG_NOCLIENT);

    // It falls for a second at 300 units a second.
    GameEntity* ada = join_at("Ada", {300, 560, STANDING_Z});
    trigger("bomb");
    ASSERT_TRUE(run_until([&] { return !named("bomb"); }));
    EXPECT_EQ(witnessed(), 1);
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION2), 1);
    EXPECT_NEAR(ada->health, 34, 3);
}

} // namespace
