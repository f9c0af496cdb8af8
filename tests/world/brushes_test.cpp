// Walls that appear, objects that fall, rotating brushes, conveyors, area portals, timers and clocks.
#include "tests/world/map_scene.h"

namespace {

using Brushes = MapScene;
using Timers = MapScene;

// The tests write small maps as text, with one brush model that the entities name as *1, let a
// counted number of frames pass, and look at the entities, the players' health or the number of
// times a witness was fired. Most of the brushes share this block. The clock tests also read the
// digits back from the frames of the character entities.
const std::string BLOCK = "model 1  200 -32 0  264 32 64\n";
// The middle of the block in x and y, so a brush that appears there must overlap the player.
constexpr Vec3 IN_THE_BLOCK{232, 0, Scene::STANDING_Z + 1};

TEST_F(Brushes, ThatAppearKillWhoStandsInTheirPlace)
{
    for (const char* keys : {"func_wall spawnflags 1", "func_object spawnflags 1",
                             "func_explosive spawnflags 1", "func_killbox"}) {
        SCOPED_TRACE(keys);
        start(BLOCK + "{ classname " + keys + " model *1 targetname block }");
        GameEntity* ada = join_at("Ada", IN_THE_BLOCK);
        run_frames(2);
        // Still unhurt after two frames, which shows that the brush is not there before it is
        // triggered.
        EXPECT_EQ(ada->health, 100);
        trigger("block");
        EXPECT_LE(ada->health, 0);
        ASSERT_NE(named("block"), nullptr);
        // The killbox kills but stays without a body; the other three become solid.
        EXPECT_EQ(named("block")->solid == SOLIDITY_BRUSH, !find("func_killbox"));
    }
}

TEST_F(Brushes, AWallThatStartsPresentToggles)
{
    start(BLOCK + "{ classname func_wall model *1 targetname wall spawnflags 4 }");
    EXPECT_TRUE(contains(console(), "func_wall START_ON without TOGGLE\n"));
    for (const bool present : {true, false, true, false}) {
        // Looked at before each trigger, so the first round sees the state at the start.
        EXPECT_EQ(named("wall")->solid == SOLIDITY_BRUSH, present);
        EXPECT_EQ(named("wall")->svflags, present ? 0 : SVFLAG_NOCLIENT);
        trigger("wall");
    }
}

TEST_F(Brushes, AnObjectCrushesWhomItFallsOn)
{
    start("model 1  -32 -32 200  32 32 232\n{ classname func_object model *1 dmg 30 }");
    GameEntity* ada = join("Ada");
    ASSERT_TRUE(run_until([&] { return ada->health < 100; }));
    // The run stops in the first frame with any damage, so exactly one hit of 30 has been taken.
    EXPECT_EQ(ada->health, 70);
}

TEST_F(Brushes, TurnAboutTheAxisOfTheirFlagsUntilUsed)
{
    // 6 is 2 and 4 together: 4 picks the third angle and 2 reverses the turn. 8 picks the first
    // angle, and no flag means the second.
    const std::pair<const char*, Vec3> cases[] = {{"0", {0, 50, 0}}, {"6", {0, 0, -50}}, {"8", {50, 0, 0}}};
    for (const auto& [flags, angles] : cases) {
        start(BLOCK + "{ classname func_rotating model *1 targetname fan spawnflags " + flags + " }");
        trigger("fan");
        run_frames(5);
        trigger("fan");
        run_frames(5);
        // Five frames of half a second in all give 50 degrees. The five after the second trigger
        // must add nothing.
        EXPECT_TRUE(is_near(named("fan")->s.angles, angles));
    }
}

TEST_F(Brushes, ConveyorsAndAreaPortalsSwitch)
{
    start(BLOCK + R"(
        { classname func_conveyor model *1 targetname all }
        { classname func_conveyor model *1 targetname all spawnflags 2 speed 30 }
        { classname func_areaportal targetname all style 2 }
    )");
    const auto belts = find_all("func_conveyor");
    // The plain belt stops at the second use and stays at 0, while the one with flag 2 gets its
    // speed back at the third. The portal starts closed, so it is open whenever that belt runs.
    for (const auto& [plain, toggling] : {std::pair{100, 30}, {0, 0}, {0, 30}}) {
        trigger("all");
        EXPECT_EQ(belts[0]->speed, plain);
        EXPECT_EQ(belts[1]->speed, toggling);
        EXPECT_EQ(portal_is_open(2), toggling != 0);
    }
}

TEST_F(Timers, FireAtTheirIntervalUntilUsed)
{
    start_with_witness(
        "{ classname func_timer targetname timer target witness spawnflags 1 wait 2 pausetime 1 }");
    run_frames(37);
    EXPECT_EQ(witnessed(), 0);
    run_frames(41);
    // A wait of 2 seconds is 20 frames. Three firings span 40 of them, so they fit into these 41
    // frames only if they come at 38, 58 and 78.
    EXPECT_EQ(witnessed(), 3);
    trigger("timer");
    run_seconds(5);
    EXPECT_EQ(witnessed(), 3);
}

struct Clocks : MapScene {
    void start_clock(const std::string& keys)
    {
        std::string text = BLOCK + "{ classname target_string targetname face team digits }";
        // The count is a character's place in the text, from 1 to 9.
        for (int position = 1; position <= 9; ++position)
            text +=
                " { classname target_character model *1 team digits count " + std::to_string(position) + " }";
        start_with_witness(text + " { classname func_clock targetname clock target face " + keys + " }");
    }

    std::string shown() const
    {
        std::string text;
        for (const GameEntity* character : find_all("target_character"))
            text += "0123456789-: "[character->s.frame];
        return text;
    }
};

TEST_F(Clocks, ShowTheirCountInTheirStyle)
{
    // Each shows its second step. From 100 minutes or hours on, the blank after a colon stays.
    const std::pair<const char*, const char*> cases[] = {
        {"spawnflags 1", " 1       "},
        {"spawnflags 2 count 66 style 1", " 1:05    "},
        {"spawnflags 2 count 3723 style 2", " 1:02:02 "},
        {"spawnflags 1 style 3", "         "},
        {"spawnflags 2 count 6001 style 1", "100: 0   "},
        {"spawnflags 2 count 6010 style 1", "100: 9   "},
        {"spawnflags 2 count 600006 style 1", "10000: 5 "},
        {"spawnflags 2 count 360001 style 2", "100: 0: 0"},
        {"spawnflags 2 count 360611 style 2", "100:10:10"},
    };
    for (const auto& [keys, text] : cases) {
        start_clock(keys);
        run_seconds(2);
        // A clock with flag 2 counts down, so its second step is one less than its count: 3723
        // becomes 3722, which is 1:02:02, and 6010 becomes 6009, which is 100 minutes and 9
        // seconds.
        EXPECT_EQ(shown(), text) << keys;
    }
}

TEST_F(Clocks, FireTheirPathTargetWhenTheyRunOutAndCanBeUsedAgain)
{
    // 14 is 2, 4 and 8 together: the clock counts down, waits to be triggered and can be used
    // again.
    start_clock("spawnflags 14 count 2 pathtarget witness");
    GameEntity* ada = join("Ada");
    for (const int round : {1, 2}) {
        trigger("clock", ada);
        run_frames(19);
        // After 19 frames the count has not run out, so only the earlier rounds have fired the
        // witness.
        EXPECT_EQ(witnessed(), round - 1);
        run_seconds(5);
        EXPECT_EQ(witnessed(), round);
        EXPECT_EQ(shown(), " 0       ");
    }
    // This sound goes with a message shown to the player who used something. The clock keeps its
    // digits in its message, and they must not be shown to Ada that way.
    EXPECT_EQ(count_sounds("misc/talk1.wav"), 0);
}

TEST_F(Clocks, HaveRoomForALongerTextAfterALoad)
{
    start_clock("spawnflags 1");
    run_seconds(1);

    // A loaded text has no more room than it fills. What lies behind it belongs to something else.
    char memory[16] = " 0\0neighbour";
    named("clock")->message = memory;
    named("clock")->health = 1234567;
    // The end is set far above the count, so the clock does not run out in the step that follows.
    named("clock")->wait = 2000000;
    run_seconds(1);
    EXPECT_EQ(shown(), "1234567  ");
    // " 0" and its null fill three bytes, while seven digits need eight, so writing them in place
    // would run over the neighbour.
    EXPECT_STREQ(memory + 3, "neighbour");
}

} // namespace
