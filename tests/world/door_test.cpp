// Doors, secret doors and buttons: teams, blocking and crushing, speeds, messages and health.
#include "tests/world/map_scene.h"

#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/ice.h"
#include "game/player/ctf/grapple.h"

namespace {

using Doors = MapScene;
using Buttons = MapScene;

// With "angle -1" it rises by 100.
const std::string GATE = "model 1  200 -64 0  216 64 108\n";

// The doors have different ways to go: 58 - 8 = 50 for the first and 108 - 8 = 100 for the second.
// To arrive together, the second must go twice as fast.
TEST_F(Doors, OpenAsATeamForAPlayerArriveTogetherAndClose)
{
    start(R"(
        model 1  200 0 0     216 58 96
        model 2  200 -108 0  216 0 96
        { classname func_door model *1 angle 90 team gate target view }
        { classname func_door model *2 angle 270 team gate }
        { classname func_areaportal targetname view style 3 }
    )");
    const auto doors = find_all("func_door");
    GameEntity* ada = join_at("Ada", {100, -20, STANDING_Z});
    run_frames(3);
    EXPECT_EQ(doors[0]->mover.phase, MOVERSTATE_BOTTOM);

    // At x 100 she was too far away to open anything, at 130 she is near enough. She stands before
    // the second door, yet the whole team answers.
    place(ada, {130, -20, STANDING_Z});
    // The first door moves 10 a frame, so the first position past 25 is 30. That is 60 percent of
    // its 50, and the second door is then at 60 of its 100.
    ASSERT_TRUE(run_until([&] { return doors[0]->s.origin.y > 25; }));
    EXPECT_TRUE(is_near(doors[0]->s.origin, {0, 30, 0}));
    EXPECT_TRUE(is_near(doors[1]->s.origin, {0, -60, 0}));
    EXPECT_TRUE(portal_is_open(3));
    // Two doors have started, but the team makes a single sound.
    EXPECT_EQ(count_sounds("doors/dr1_strt.wav"), 1);

    place(ada, {0, 0, STANDING_Z});
    // Stepping away lets the doors close. After 3 seconds they are still open, one second later
    // they are shut, and the area portal must have closed with them.
    run_seconds(3);
    EXPECT_TRUE(is_near(doors[1]->s.origin, {0, -100, 0}));
    run_seconds(1);
    EXPECT_TRUE(is_near(doors[0]->s.origin, {}));
    EXPECT_TRUE(is_near(doors[1]->s.origin, {}));
    EXPECT_FALSE(portal_is_open(3));
}

// The door stays up for 1 second, which gives Ada time to be put under it. Spawnflag 4 makes it a
// crusher.
TEST_F(Doors, HurtWhomTheyCloseOnAndReverseUnlessTheyAreCrushers)
{
    for (const bool is_crusher : {false, true}) {
        start(GATE + "{ classname func_door model *1 angle -1 targetname gate wait 1 dmg 10 spawnflags " +
              (is_crusher ? "4 }" : "0 }"));
        GameEntity* door = named("gate");
        trigger("gate");
        ASSERT_TRUE(run_until([&] { return door->mover.phase == MOVERSTATE_TOP; }));
        GameEntity* ada = join_at("Ada", {208, 0, STANDING_Z});
        ASSERT_TRUE(run_until([&] { return ada->health < 100; }));
        // With the frame of the first hit this makes three frames. A crusher keeps pressing and
        // takes 3 * 10, which leaves 70. The other door turns back after one hit, which leaves 90.
        run_frames(2);
        EXPECT_EQ(ada->health, is_crusher ? 70 : 90);
        EXPECT_EQ(door->mover.phase, is_crusher ? MOVERSTATE_DOWN : MOVERSTATE_UP);
    }
}

TEST_F(Doors, DestroyWhatIsNotAliveAndTakeItFromItsHolder)
{
    // Each case pairs the client's pointer to the thing with a function that creates it, so that
    // one loop can check that the pointer is set and later cleared.
    const std::pair<GameEntity * ClientRecord::*, void (*)(GameEntity*)> cases[] = {
        {&ClientRecord::iceblock, CreateIce},
        {&ClientRecord::grapple,
         [](GameEntity* thrower) {
             CTFGrappleFire(thrower, {0, 0, 4}, 10, 0);
         }},
        {&ClientRecord::guidedmissile,
         [](GameEntity* pilot) {
             fire_guidedrocket(pilot, {204, 0, 44}, {1, 0, 0}, {.speed = 400});
         }},
    };
    for (const auto& [held, create] : cases) {
        // The door comes down on a sill at the height of her hands.
        start(GATE + R"(
            brush 200 -64 0  216 64 37
            { classname func_door model *1 angle -1 targetname gate spawnflags 1 wait -1 }
        )");
        // The door begins at x 200 and her body ends at 182 + 16 = 198. The door therefore misses
        // her and catches just what she holds out.
        GameEntity* ada = join_at("Ada", {182, 0, STANDING_Z});
        run_frames(5);
        trigger("gate");
        // The door starts open at 100 and is on its way down. At 50 or less, the gap above the
        // sill is at most 50 - 37 = 13 high, and the missile at height 44 is placed in it.
        ASSERT_TRUE(run_until([&] { return named("gate")->s.origin.z <= 50; }));
        create(ada);
        ASSERT_NE(ada->client->*held, nullptr);

        run_seconds(1);
        // The pointer must go with the thing, or the client would be left holding an entity that
        // is no more. The weapon must also be back in view and movement prediction on again.
        EXPECT_EQ(ada->client->*held, nullptr);
        EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 1);
        // The obstacle does not turn the door back: it closes all the way.
        EXPECT_TRUE(is_near(named("gate")->s.origin, {}));
        EXPECT_NE(ada->client->ps.gunindex, 0);
        EXPECT_FALSE(ada->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);
    }
}

// The second door is 8 high, and less the usual 8 it has 0 to go. That must not set the pace of
// the team, and the wall has no way at all.
TEST_F(Doors, AreNotHeldUpByATeamMateThatHasNoWayToGoOrIsNoDoor)
{
    start(GATE + R"(
        model 2  400 0 0  408 8 8
        model 3  500 0 0  508 8 8
        { classname func_door model *1 angle -1 targetname gate team odd wait 1 }
        { classname func_door model *2 angle -1 team odd wait 1 }
        { classname func_wall model *3 team odd }
    )");
    trigger("gate");
    // One frame sets the gate going and five carry it 10 each, so it keeps its normal speed.
    run_frames(6);
    EXPECT_TRUE(is_near(named("gate")->s.origin, {0, 0, 50}));
    trigger("gate");
    run_seconds(4);
    EXPECT_TRUE(is_near(named("gate")->s.origin, {}));
    // The wall shares the team but must not be given the think of a door.
    EXPECT_EQ(find("func_wall")->think, nullptr);
}

// Both doors are watched over the same 4 frames, of which the first sets them going. The sliding
// door then does 3 * 20 = 60 and the turning one 3 * 10 = 30 degrees. Spawnflag 2 makes it turn
// the other way.
TEST_F(Doors, SlideTwiceAsFastInDeathmatchButTurnNoFaster)
{
    set("deathmatch", "1");
    start(GATE + R"(
        model 2  0 0 0  64 8 96
        { classname func_door model *1 angle -1 targetname gate }
        { classname func_door_rotating model *2 origin "500 0 0" targetname gate spawnflags 2 }
    )");
    // The missing distance is reported and replaced by 90 degrees, which the check after the next
    // second shows.
    EXPECT_TRUE(contains(console(), "func_door_rotating at (500 0 0) with no distance set\n"));
    trigger("gate");
    run_frames(4);
    EXPECT_TRUE(is_near(find("func_door")->s.origin, {0, 0, 60}));
    EXPECT_TRUE(is_near(find("func_door_rotating")->s.angles, {0, -30, 0}));
    run_seconds(1);
    EXPECT_TRUE(is_near(find("func_door_rotating")->s.angles, {0, -90, 0}));
    run_seconds(4);
    EXPECT_TRUE(is_near(find("func_door_rotating")->s.angles, {}));
}

// The message holds a "%s" that must reach the player as plain text and not be taken for a format.
TEST_F(Doors, ShowTheirMessageUntilTheyAreUsed)
{
    start(GATE + R"({ classname func_door model *1 angle -1 targetname gate message "100%s locked" })");
    GameEntity* ada = join("Ada");
    controls(ada).forwardmove = 400;
    // Ada keeps pushing against the door during these 4 seconds, but the message sounds once.
    run_seconds(4);
    EXPECT_EQ(last_centered(ada), "100%s locked");
    EXPECT_EQ(count_sounds("misc/talk1.wav"), 1);

    // Being used ends the message. She touches the door again while it rises, and the count of
    // sounds must not grow. At x 250 she is well past its far side at 216.
    trigger("gate", ada);
    EXPECT_TRUE(run_until([&] { return ada->s.origin.x > 250; }));
    EXPECT_EQ(count_sounds("misc/talk1.wav"), 1);
}

// The first 15 points leave 5 of the 20, so the door stays shut. The second 15 open it, and it
// cannot be hurt again until it starts to close, when its health is full once more.
TEST_F(Doors, OpenWhenShotAndHealAsTheyClose)
{
    start(GATE + "{ classname func_door model *1 angle -1 health 20 wait 1 }");
    GameEntity* door = find("func_door");
    hit(door, 15);
    EXPECT_EQ(door->mover.phase, MOVERSTATE_BOTTOM);
    hit(door, 15);
    EXPECT_EQ(door->takes_damage, TAKEDMG_NO);
    ASSERT_TRUE(run_until([&] { return door->mover.phase == MOVERSTATE_DOWN; }));
    EXPECT_EQ(door->takes_damage, TAKEDMG_YES);
    EXPECT_EQ(door->health, 20);
}

TEST_F(Doors, OfWaterRiseAtOneUseAndFallAtTheNext)
{
    start(
        "model 1  200 0 0  300 100 50 water\n{ classname func_water model *1 angle -1 targetname pool sounds 1 }");
    trigger("pool");
    // The rise of 50 is long over after 8 seconds, so this also shows that the water stays up
    // until it is used again.
    run_seconds(8);
    EXPECT_TRUE(is_near(named("pool")->s.origin, {0, 0, 50}));
    trigger("pool");
    run_seconds(3);
    EXPECT_TRUE(is_near(named("pool")->s.origin, {}));
    EXPECT_EQ(count_sounds("world/stp_watr.wav"), 2);
}

// The door is 50 wide, 10 thick and 60 high. It first moves by its thickness, or by its height
// with spawnflag 4, and then slides by its width.
TEST_F(Doors, ThatAreSecretStepAsideSlideAndComeBack)
{
    const std::pair<const char*, Vec3> cases[] = {
        {"", {0, -10, 0}},
        {"spawnflags 2", {0, 10, 0}},
        {"spawnflags 4", {0, 0, -60}},
        {"targetname hidden health 5", {0, -10, 0}},
    };
    for (const auto& [keys, first_move] : cases) {
        SCOPED_TRACE(keys);
        start(std::string("model 1  200 0 0  250 10 60\n{ classname func_door_secret model *1 ") + keys +
              " }");
        // Once spawned, the entity goes by "func_door" and no longer by the class in the map text.
        GameEntity* door = find("func_door");
        hit(door, 5);
        // Each check falls into the pause between the two moves. Going down 60 is 50 more than
        // stepping aside 10 and is given 1 second more.
        run_seconds(first_move.z != 0 ? 1.6F : 0.6F);
        EXPECT_TRUE(is_near(door->s.origin, first_move));
        run_seconds(3);
        EXPECT_TRUE(is_near(door->s.origin, first_move + Vec3{50, 0, 0}));
        run_seconds(8);
        EXPECT_TRUE(is_near(door->s.origin, {}));
        // Back home it can be hurt again, so another shot can open it.
        EXPECT_EQ(door->takes_damage, TAKEDMG_YES);
    }
}

// The button is 12 thick and goes in by 8. Its target is fired when it is all the way in, not when
// it is first touched.
TEST_F(Buttons, FireOncePressedHomeAndComeBackOut)
{
    start_with_witness(
        "model 1  100 -16 16  112 16 48\n{ classname func_button model *1 target witness wait 1 }");
    GameEntity* button = find("func_button");
    GameEntity* ada = join("Ada");
    controls(ada).forwardmove = 400;
    ASSERT_TRUE(run_until([&] { return witnessed() > 0; }));
    EXPECT_TRUE(is_near(button->s.origin, {8, 0, 0}));
    EXPECT_EQ(button->s.effects, EFFECT_CYCLE_FRAMES_2_3);

    // Ada backs off so that the button is not pressed a second time on its return. The count of 1
    // relies on this.
    controls(ada).forwardmove = -400;
    run_seconds(2);
    EXPECT_TRUE(is_near(button->s.origin, {}));
    EXPECT_EQ(button->s.effects, EFFECT_CYCLE_FRAMES_0_1);
    EXPECT_EQ(witnessed(), 1);
    EXPECT_EQ(count_sounds("switches/butn2.wav"), 1);
}

TEST_F(Buttons, WithHealthCanBeShotAgainOnlyWhenTheyReturn)
{
    start_with_witness(
        "model 1  100 -16 16  112 16 48\n{ classname func_button model *1 target witness health 1 }");
    // The hits fall at seconds 0, 1, 2, 3 and 4. The first presses the button, the next three find
    // it still in, and the last one finds it ready again, which makes two.
    for (int second = 0; second < 5; ++second) {
        hit(find("func_button"), 10);
        run_seconds(1);
    }
    EXPECT_EQ(witnessed(), 2);
}

} // namespace
