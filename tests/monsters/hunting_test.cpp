// How monsters see, hear and pass the alarm on, when they attack, where their steps may take them, and how
// they hunt.
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/items/noise.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/movement.h"
#include "tests/monsters/arena.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;

// A wall from x 140 to 160 that hides the player near x 0 from a monster staged beyond it. At 200
// high it rises far above a standing monster's origin at 24.
constexpr const char* SCREEN = "brush 140 -200 0  160 200 200";

using Senses = Arena;

// Each row changes what decides the outcome: range (990 against 1010), facing (at 300 a monster
// turned away misses the player, at 70 it does not), light (6 is enough, 5 is not even at 70) and
// a wall in the line of sight. Yaw 180 faces the player, yaw 0 faces away.
TEST_F(Senses, SeeByRangeFacingLightAndLineOfSight)
{
    struct Case {
        int distance;
        float yaw;
        int light;
        const char* brushes;
        bool is_seen;
    };
    for (const Case& test : {Case{990, 180, 6, "", true},
                             {1010, 180, 128, "", false},
                             {300, 0, 128, "", false},
                             {70, 0, 128, "", true},
                             {70, 180, 5, "", false},
                             {300, 180, 128, SCREEN, false}}) {
        stage("monster_soldier", {.distance = test.distance, .brushes = test.brushes});
        // Set after staging and before the first frame that is run here, so that the monster looks
        // with the row's yaw and light from the start.
        monster->s.angles[YAW] = test.yaw;
        controls(player).lightlevel = static_cast<std::uint8_t>(test.light);
        run_frames(3);
        EXPECT_EQ(monster->enemy == player, test.is_seen) << test.distance << " at " << test.yaw;
    }
}

// The screen shuts out sight, so whatever rouses the soldier has to come from the noise. The range
// limit lies between 900 and 1100, and either spawnflag, 1 or 4, keeps a soldier at 900 from
// answering.
TEST_F(Senses, HearAShotNearbyUnlessInAmbush)
{
    for (const auto& [distance, keys, hears] : {std::tuple{900, "", true},
                                                {1100, "", false},
                                                {900, "spawnflags 1", false},
                                                {900, "spawnflags 4", false}}) {
        stage("monster_soldier", {.distance = distance, .keys = keys, .brushes = SCREEN});
        run_frames(3);
        PlayerNoise(player, player->s.origin, NOISE_WEAPON);
        run_seconds(2);
        EXPECT_EQ(has_ai_flag(monster, AIFLAG_HEARD_TARGET), hears) << distance << keys;
        // Hearing must also lead to movement: from 900 it has to come below 850 within the two
        // seconds, while a deaf one stays above that.
        EXPECT_EQ(monster->s.origin.x < static_cast<float>(distance) - 50, hears);
    }
}

TEST_F(Senses, PassTheAlarmOnToOneWhoSeesOnlyItsComrade)
{
    // The first soldier stands in the open and sees the player. The sight line from the player at
    // the origin to the second one at (300, 400) crosses y 100 at x 75 and y 120 at x 90, inside
    // the wall. Angle 270 turns the second towards its comrade.
    stage("monster_soldier",
          {.brushes = "brush -100 100 0  200 120 200",
           .entities = "{ classname monster_soldier targetname two origin \"300 400 24\" angle 270 }"});
    // Without this the second soldier might find the player by itself, and the enemy it ends up
    // with would prove nothing about the alarm.
    ASSERT_FALSE(visible(named("two"), player));
    run_frames(4);
    EXPECT_EQ(named("two")->enemy, player);
}

TEST_F(Senses, OfABlindSoldierWakeOnlyWhenItIsUsed)
{
    stage("monster_soldier", {.keys = "spawnflags 8"});
    // Five seconds in plain view must leave it without an enemy; the use callback below then names
    // the player as activator, and damage shows that it really attacks.
    run_seconds(5);
    EXPECT_EQ(monster->enemy, nullptr);
    monster->use(monster, player, player);
    EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }, 30));
}

using Attacks = Arena;

// The check is random, so it is counted over 400 calls. At skill 0 a chance of one in four gives
// 100 with a standard deviation of about 8.7, so the margin of 35 is some four deviations wide. At
// skill 1 every call should succeed.
TEST_F(Attacks, AtCloseQuartersComeOneTimeInFourAtTheEasiestSkillAndAlwaysAbove)
{
    for (const auto& [skill, attacks] : {std::pair{0, 100}, {1, 400}}) {
        stage("monster_soldier", {.skill = skill, .distance = 60});
        provoke();
        int made = 0;
        for (int check = 0; check < 400; ++check) {
            // A global that the attack check reads, not a field of the monster, so it is set anew
            // before each call.
            enemy_range = RANGEBAND_MELEE;
            made += M_CheckAttack(monster) ? 1 : 0;
        }
        EXPECT_NEAR(made, attacks, 35) << skill;
    }
}

using Steps = Arena;

TEST_F(Steps, ClimbAStairButNoWallAndShunLedgesAndLava)
{
    // A rise of -1 marks a brush that must stop the monster; no row expects a real drop of one
    // unit. The pairs bracket the limits: 18 is climbed and 19 is not, a drop of 16 is taken and
    // one of 20 is shunned. Water 8 deep is waded through at floor level, lava of the same depth
    // is refused.
    for (const auto& [brush, rise] : {std::pair{"brush 320 -99 0  500 99 18", 18},
                                      {"brush 320 -99 0  500 99 19", -1},
                                      {"brush 320 -99 0  500 99 8 lava", -1},
                                      {"brush 320 -99 0  500 99 8 water", 0},
                                      {"brush 200 -99 0  320 99 16", -16},
                                      {"brush 200 -99 0  320 99 20", -1}}) {
        // A start at 60 clears the highest ledge here, where a standing monster's origin is at 20
        // + 24 = 44. It has landed by the time its height is read below.
        stage("monster_soldier", {.height = 60, .unseen = true, .brushes = brush});
        const float start_z = monster->s.origin.z;
        // Ten steps of 10 lead from x 300 to 400, so passing 399 means that none of them was
        // refused.
        for (int step = 0; step < 10; ++step)
            M_walkmove(monster, 0, 10);
        EXPECT_EQ(monster->s.origin.x > 399, rise != -1) << brush;
        EXPECT_NEAR(monster->s.origin.z - start_z, rise == -1 ? 0 : rise, 0.1) << brush;
    }
}

TEST_F(Steps, WalkOffALedgeOnlyOnceTheyHaveLostTheirFooting)
{
    // The same ledge, 40 high, is tried with and without the flag. Standing on it puts the origin
    // at 40 + 24 = 64, and on the floor at 24.
    for (const bool adrift : {false, true}) {
        stage("monster_soldier", {.height = 80, .unseen = true, .brushes = "brush 200 -99 0  320 99 40"});
        if (adrift)
            monster->flags |= ENTFLAG_PARTIAL_GROUND;
        for (int step = 0; step < 10; ++step)
            M_walkmove(monster, 0, 10);
        EXPECT_EQ(monster->s.origin.x > 320, adrift);
        // A walk over the edge leaves the monster in the air, so it gets a second to fall before
        // its height is compared.
        run_seconds(1);
        EXPECT_NEAR(monster->s.origin.z, adrift ? 24 : 64, 0.1) << adrift;
    }
}

TEST_F(Steps, StopWhenEachBoxGrownByTheStepWouldTouchTheEnemys)
{
    // Linked boxes reach a unit further, so at a distance of 54 they are 20 apart: what two boxes each grown
    // by a step of 10 just bridge.
    for (const auto& [distance, steps] : {std::pair{54, false}, {55, true}}) {
        stage("monster_soldier", {.distance = distance, .unseen = true});
        provoke();
        // Rushing along a goal yaw of 180 sends it straight at the player, so the outcome of a
        // single call depends on the distance alone.
        monster->monster.ai_flags |= AIFLAG_RUSHING;
        monster->goal_yaw = 180;
        M_MoveToGoal(monster, 10);
        EXPECT_EQ(monster->s.origin.x < static_cast<float>(distance), steps) << distance;
    }
}

TEST_F(Steps, WaitUntilTheMonsterHasTurnedEitherWay)
{
    // The two yaws lie on opposite sides of the line to the player, which covers a turn either
    // way. The first two calls only turn the monster; the third moves it by 10, towards +y for 90
    // and -y for 270, hence the absolute value.
    for (const float yaw : {90.0F, 270.0F}) {
        stage("monster_soldier", {.unseen = true});
        monster->monster.ai_flags |= AIFLAG_RUSHING;
        monster->goal_yaw = yaw;
        M_MoveToGoal(monster, 10);
        M_MoveToGoal(monster, 10);
        EXPECT_NEAR(monster->s.origin.y, 0, 0.01);
        M_MoveToGoal(monster, 10);
        EXPECT_NEAR(std::abs(monster->s.origin.y), 10, 0.01);
    }
}

TEST_F(Steps, TakeAFlyerToItsHeightAboveAPlayer)
{
    // One start is below the wanted height and one far above. With the player at 24 the flyer
    // should end near 59, so 30 steps must either lift it by about 29 or bring it down by about
    // 141.
    for (const float z : {30.0F, 200.0F}) {
        stage("monster_soldier");
        // The flag alone makes a flyer of the soldier as far as its steps go. It is set before the
        // monster is put in the air.
        monster->flags |= ENTFLAG_FLY;
        place(monster, {300, 0, z});
        provoke();
        for (int step = 0; step < 30; ++step)
            M_walkmove(monster, 90, 1);
        EXPECT_NEAR(monster->s.origin.z - player->s.origin.z, 35, 5);
    }
}

using Hunting = Arena;

TEST_F(Hunting, GivesWayToThePatrolWhenTheEnemyLeavesInMidCharge)
{
    stage("monster_soldier", {.unseen = true, .keys = "target a", .entities = R"(
        { classname path_corner targetname a target b origin "300 200 24" }
        { classname path_corner targetname b target a origin "500 200 24" })"});
    // Heading for b means that it has already reached a, so the patrol is under way before the
    // player interrupts it.
    ASSERT_TRUE(run_until([&] { return monster->movetarget == named("b"); }, 60));
    provoke();
    // The sidestep is what starts the charge; the flag is confirmed two frames later, so that the
    // player does leave in the middle of it.
    monster->monster.sidestep(monster);
    run_frames(2);
    ASSERT_TRUE(has_ai_flag(monster, AIFLAG_RUSHING));
    leave(player);
    // The target changes back to a only once b has been reached, which shows that the monster
    // walks its path again and does not merely remember it.
    EXPECT_TRUE(run_until([&] { return monster->movetarget == named("a"); }, 90));
    EXPECT_EQ(monster->enemy, nullptr);
}

TEST_F(Hunting, BeginsWithARunToTheCombatPointWithoutAShot)
{
    stage("monster_soldier",
          {.skill = 0,
           .keys = "target post",
           .entities = "{ classname point_combat targetname post spawnflags 1 origin \"300 300 24\" }"});
    // The flashes are read at the moment it begins to hold its ground, so any shot on the way
    // would show. Afterwards it must fire, and still be within 50 of the post when it does.
    ASSERT_TRUE(run_until([&] { return holds_ground(monster); }, 20));
    EXPECT_TRUE(flashes().empty());
    EXPECT_TRUE(run_until([&] { return !flashes().empty(); }, 20));
    EXPECT_TRUE(is_near(monster->s.origin, {300, 300, 24}, 50));
}

TEST_F(Hunting, FollowsThePlayersTrailAroundTwoCorners)
{
    // The wall runs from x -200 far to the right, so the way round is by its left end, where the
    // player's waypoints lead.
    stage("monster_soldier", {.brushes = "brush -200 100 0  2048 140 200"});
    provoke();
    // The monster is kept from attacking and, by a scale of 0, from moving, so that the player can
    // lay the whole trail before the chase begins.
    monster->monster.next_attack_time = 1000;
    monster->monster.move_scale = 0;
    for (const Vec3 waypoint : {Vec3{-300, 0, 24}, {-300, 300, 24}, {300, 300, 24}}) {
        controls(player).forwardmove = 200;
        ASSERT_TRUE(run_until([&] {
            // The player walks wherever it looks, so it is aimed afresh at each check until it is
            // within 30 of the waypoint.
            face(player, vectoangles(waypoint - player->s.origin));
            return distance_between(player->s.origin, waypoint) < 30;
        }));
    }
    controls(player).forwardmove = 0;
    ASSERT_FALSE(visible(monster, player));

    monster->monster.move_scale = 1.2F;
    EXPECT_TRUE(run_until([&] { return visible(monster, player); }, 25));
    // Seeing the player again is not enough: it must have come from x 300 to near the wall's open
    // end at -200.
    EXPECT_LT(monster->s.origin.x, -150);
}

TEST_F(Hunting, GivesTheSearchUpTwentyFiveSecondsAfterItLastSawThePlayer)
{
    stage("monster_soldier", {.brushes = "brush 140 100 0  160 2048 1024"});
    provoke();
    run_frames(3);
    // From the monster at (300, 0) the line to (0, 600) enters the wall at y 280 and leaves it at
    // y 320, so sight is cut at once.
    place(player, {0, 600, 24});
    ASSERT_FALSE(visible(monster, player));
    // Held still, it cannot walk round the wall and restart the clock by seeing the player again.
    // The one frame that follows lets it notice the loss.
    monster->monster.move_scale = 0;
    run_frames();
    const float last_seen = monster->monster.trail_stamp;
    ASSERT_TRUE(has_ai_flag(monster, AIFLAG_SIGHT_LOST));

    // The duration is reckoned from the last sighting, taking off the time already gone. The
    // checks fall at 24.8 and 25.3 seconds, either side of the limit.
    run_seconds(last_seen + 24.8F - level.level_time);
    EXPECT_NE(monster->monster.search_started, 0);
    run_seconds(0.5F);
    EXPECT_EQ(monster->monster.search_started, 0);
}

TEST_F(Hunting, LeavesNoGoalBehindWhenTheHunterIsRemovedInMidStep)
{
    // The trigger fills x 200 to 260, between the monster and the screen, so the hunter walks into
    // it and is removed by its killtarget while its own step is still being carried out.
    stage("monster_soldier",
          {.brushes = std::string(SCREEN) + "\nmodel 1  200 -99 0  260 99 99",
           .entities = "{ classname trigger_multiple model *1 spawnflags 3 killtarget it }"});
    // Counted before the hunt, since the arena may hold such entities already; what matters is
    // that the hunt adds none.
    const int unnamed = count("noclass");
    provoke();
    ASSERT_TRUE(run_until([&] { return !named("it"); }));
    EXPECT_EQ(count("noclass"), unnamed);
}

TEST_F(Hunting, DoesNotRouseOneThatWalkedToItsDeath)
{
    // At x 300 the monster's front is at 284, clear of the trigger that ends at 280. A step of 10
    // takes it to 274 and into the 35 damage, which is more than its health.
    stage("monster_soldier", {.brushes = "model 1  200 -99 0  280 99 99",
                              .entities = "{ classname trigger_hurt model *1 dmg 35 }"});
    // The player is made bright and put forward as the one to be seen, so that the walk has
    // someone to notice in the very call in which the monster dies.
    player->brightness = 128;
    level.sight_client = player;
    level.frame_number += 5; // past the frames in which noises would come first
    monster->goal_yaw = 180;
    monster->monster.ai_flags |= AIFLAG_RUSHING;
    ai_walk(monster, 10);
    ASSERT_LE(monster->health, 0);
    // Were the player taken as an enemy after the fatal step, a run would replace the death and no
    // corpse would come of it.
    EXPECT_TRUE(run_until([&] { return is_corpse(); }));
}

TEST_F(Hunting, GoesThroughADoor)
{
    // Two walls leave a gap from y -64 to 64 that the door fills; angle -1 makes it open upwards.
    // Damage to the player therefore shows that the monster got the door open.
    stage("monster_soldier", {.brushes = R"(
        brush 140 -2048 0  160 -64 1024
        brush 140 64 0  160 2048 1024
        model 1  140 -64 0  160 64 128)",
                              .entities = "{ classname func_door model *1 angle -1 }"});
    provoke();
    EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }, 30));
}

// The families that jump when they are blocked, with the frames of their run and of what leads into it.
struct Jumper {
    const char* classname;
    // Both ends are inclusive, and the tests step through every frame between them.
    int first_run_frame;
    int last_run_frame;
};

constexpr Jumper JUMPERS[] = {{"monster_berserk", 36, 41},  {"monster_soldier", 97, 104},
                              {"monster_infantry", 92, 99}, {"monster_gunner", 94, 101},
                              {"monster_parasite", 68, 76}, {"monster_mutant_normal", 56, 61}};

class Blocked : public Arena {
protected:
    // On a ledge 100 high with its enemy on the floor below, or on the floor before a ledge 36 high with its
    // enemy on top. Its enemy does not know of it.
    void stage_at_ledge(const char* classname, bool jumps_up, int skill = 1, const std::string& entities = "")
    {
        if (jumps_up) {
            stage(classname, {.skill = skill,
                              .distance = 300,
                              .unseen = true,
                              .brushes = "brush -400 -2048 0  260 2048 36",
                              .entities = entities});
            // One unit above where it stands on the ledge: 36 + 24 = 60.
            place(player, {-300, 600, 61});
        } else {
            stage(classname, {.skill = skill,
                              .distance = 240,
                              .height = 130,
                              .unseen = true,
                              .brushes = "brush 200 -2048 0  400 2048 100",
                              .entities = entities});
        }
        // The monster settles first. Its enemy is then set by hand, without rousing it, so that it
        // stays by the edge until the test calls its run itself.
        run_frames(5);
        monster->enemy = player;
    }

    // As though its run had reached that frame: the run callback, and the end of the move that leads into
    // the run where that is where the frame lies.
    void run_on_frame(int frame)
    {
        monster->monster.run(monster);
        // The run callback may choose the move that leads into the run. One call of its end passes
        // on to the run, so the frame has to lie in one of these two moves.
        if (!monster->monster.currentmove->contains(frame))
            monster->monster.currentmove->on_end(monster);
        monster->s.frame = frame;
    }

    // How high above where it stood it rises in the jump that it is playing, which holds in the air until it
    // lands.
    float rise_in_jump()
    {
        // Whatever move is current counts as the jump, so call this straight after the jump has
        // been chosen.
        const MonsterMove* jump = monster->monster.currentmove;
        const float start = monster->s.origin.z;
        float highest = start;
        EXPECT_TRUE(run_until(
            [&] {
                highest = std::max(highest, monster->s.origin.z);
                return monster->monster.currentmove != jump;
            },
            5));
        return highest - start;
    }
};

// A take-off throws it at least 300 up, which lifts it some 56 units.
constexpr float TAKE_OFF_RISE = 40;

TEST_F(Blocked, JumpersTakeOffFromEveryFrameOfTheirRun)
{
    for (const Jumper& jumper : JUMPERS) {
        for (const bool jumps_up : {false, true}) {
            // Failing frames are gathered, so that one message names them all for a family and
            // direction. Merely gaining the ledge, 36 high, would stay under the required rise of
            // 40.
            std::vector<int> grounded_on;
            for (int frame = jumper.first_run_frame; frame <= jumper.last_run_frame; ++frame) {
                stage_at_ledge(jumper.classname, jumps_up);
                run_on_frame(frame);
                ASSERT_TRUE(monster->monster.path_blocked(monster, 10)) << jumper.classname << ' ' << frame;
                if (rise_in_jump() < TAKE_OFF_RISE)
                    grounded_on.push_back(frame);
            }
            EXPECT_THAT(grounded_on, ElementsAre()) << jumper.classname << (jumps_up ? " up" : " down");
        }
    }
}

// A pain or a death between the choice of a jump and its first step leaves none of the jump's frames
// pending, and the run after the pain plays none of the frames that it shares with the jump twice. A pain
// that shows nothing, at the hardest skill, leaves the jump to take off.
TEST_F(Blocked, JumpersHurtBeforeTheyJumpLeaveNoFramePending)
{
    for (const Jumper& jumper : JUMPERS) {
        stage_at_ledge(jumper.classname, false);
        run_on_frame(jumper.last_run_frame);
        ASSERT_TRUE(monster->monster.path_blocked(monster, 10));
        const MonsterMove* jump = monster->monster.currentmove;
        hurt(monster, 10);
        const MonsterMove* pain = monster->monster.currentmove;
        ASSERT_NE(pain, jump) << jumper.classname;
        EXPECT_EQ(monster->monster.pending_frame, 0) << jumper.classname;
        // Frames are recorded from the first one after the pain. Equal neighbours, such as 97, 97,
        // 98, would mean that a frame was played twice.
        ASSERT_TRUE(run_until([&] { return monster->monster.currentmove != pain; }));
        std::vector<int> frames{monster->s.frame};
        for (int step = 0; step < 4; ++step) {
            run_frames();
            frames.push_back(monster->s.frame);
        }
        EXPECT_TRUE(std::adjacent_find(frames.begin(), frames.end()) == frames.end())
            << jumper.classname << " after its pain: " << testing::PrintToString(frames);

        stage_at_ledge(jumper.classname, false);
        run_on_frame(jumper.last_run_frame);
        ASSERT_TRUE(monster->monster.path_blocked(monster, 10));
        slay();
        EXPECT_NE(monster->monster.currentmove, jump) << jumper.classname;
        EXPECT_EQ(monster->monster.pending_frame, 0) << jumper.classname;

        // Skill 3 is where the blow shows no pain, so the jump stays current and must still leave
        // the ground.
        stage_at_ledge(jumper.classname, false, 3);
        run_on_frame(jumper.last_run_frame);
        ASSERT_TRUE(monster->monster.path_blocked(monster, 10));
        hurt(monster, 10);
        EXPECT_GE(rise_in_jump(), TAKE_OFF_RISE) << jumper.classname << " at the hardest skill";
    }
}

// Hurt by another monster between the choice of a jump and its first step, it turns on that one and runs
// at it; at the hardest skill the blow shows no pain. The run plays none of the frames that it shares with
// the jump twice.
TEST_F(Blocked, JumpersThatTurnOnAnotherMonsterBeforeTheyJumpRunOnFromTheirFirstFrame)
{
    for (const Jumper& jumper : JUMPERS) {
        stage_at_ledge(jumper.classname, false, 3,
                       "{ classname monster_brain targetname other origin \"-1500 1500 24\" }");
        // Looked up after each staging, since the arena is set up anew for every family.
        GameEntity* other = named("other");
        run_on_frame(jumper.last_run_frame);
        ASSERT_TRUE(monster->monster.path_blocked(monster, 10));
        // Dealt directly, with the other monster as both inflictor and attacker, so that the blame
        // falls on it and not on the player.
        T_Damage(monster, {.inflictor = other, .attacker = other, .point = monster->s.origin, .damage = 10});
        ASSERT_EQ(monster->enemy, other) << jumper.classname;
        std::vector<int> frames;
        for (int step = 0; step < 6; ++step) {
            run_frames();
            frames.push_back(monster->s.frame);
        }
        EXPECT_TRUE(std::adjacent_find(frames.begin(), frames.end()) == frames.end())
            << jumper.classname << ": " << testing::PrintToString(frames);
    }
}

// A game saved between the choice of a jump and its first step carries the start of the jump over.
TEST_F(Blocked, JumpersChooseAJumpThatTakesOffAfterASaveAndALoad)
{
    enable_saves();
    stage_at_ledge("monster_berserk", false);
    run_on_frame(40);
    ASSERT_TRUE(monster->monster.path_blocked(monster, 10));
    execute("save a");
    execute("load a");
    // The load puts the entities in place again, so the old pointer must not be relied on; the
    // monster is found by its name.
    monster = named("it");
    ASSERT_TRUE(plays(36, 41));
    EXPECT_GE(rise_in_jump(), TAKE_OFF_RISE);
}

// Unlike the others, it may step aside while a jump is under way.
TEST_F(Blocked, ASoldierThatStepsAsideBeforeItJumpsLeavesNoFramePending)
{
    stage_at_ledge("monster_soldier", false);
    run_on_frame(104);
    ASSERT_TRUE(monster->monster.path_blocked(monster, 10));
    monster->monster.sidestep(monster);
    // These are the frames of the sidestep; the soldier's jump plays 97 to 108.
    EXPECT_TRUE(plays(109, 122));
    EXPECT_EQ(monster->monster.pending_frame, 0);
}

TEST_F(Blocked, SoldiersJumpDownALedgeTowardsTheirEnemy)
{
    stage("monster_soldier", {.height = 130, .brushes = "brush 200 -40 0  340 40 100"});
    provoke();
    // With attacks put off it has nothing to do but close in. On the ledge its origin is at 124,
    // on the floor at 24, so a height below 25 means that it came down.
    monster->monster.next_attack_time = 1000;
    EXPECT_TRUE(run_until([&] { return monster->s.origin.z < 25; }, 60));
}

TEST_F(Blocked, SoldiersJumpOnlyWhereTheHeightAllows)
{
    // The limits are bracketed both ways: down from 190 but not from 200, up to 36 but not to 44.
    // The start heights only have to clear the ledge, as the monster drops to its footing.
    for (const auto& [brush, player_z, monster_z, jumps] :
         {std::tuple{"brush 280 -99 0  400 99 190", 24, 220, true},
          {"brush 280 -99 0  400 99 200", 24, 230, false},
          {"brush -99 -99 0  280 99 36", 61, 30, true},
          {"brush -99 -99 0  280 99 44", 69, 30, false}}) {
        stage("monster_soldier", {.height = monster_z, .brushes = brush});
        place(player, {0, 0, static_cast<float>(player_z)});
        monster->enemy = player;
        EXPECT_EQ(monster->monster.path_blocked(monster, 10), jumps) << brush;
        // The returned value and the move must agree: a refusal may not leave the jump playing.
        EXPECT_EQ(plays(97, 108), jumps);
    }
}

TEST_F(Blocked, SoldiersRideALiftUpToTheirEnemy)
{
    stage("monster_soldier", {.unseen = true,
                              .brushes = "brush -99 -99 0  99 99 200\nmodel 1  600 -64 0  728 64 208",
                              .entities = "{ classname func_plat model *1 }"});
    GameEntity* lift = find("func_plat");
    place(monster, {664, 0, 33});
    // The lift counts as usable only for a monster that stands on it, so contact is awaited before
    // anything is asked of it.
    ASSERT_TRUE(run_until([&] { return monster->groundentity == lift; }));
    monster->enemy = player;
    // An enemy on the floor gives no reason to ride up, so the lift must be refused.
    place(player, {0, 300, 24});
    EXPECT_FALSE(blocked_checkplat(monster, 10));

    // Now the enemy is on the block 200 high, at 200 + 24 and a unit to spare. Riding the lift to
    // its top at 208 brings the monster to about 232, past the 220 asked for.
    place(player, {0, 0, 225});
    EXPECT_TRUE(monster->monster.path_blocked(monster, 10));
    EXPECT_TRUE(run_until([&] { return monster->s.origin.z > 220; }));
}

} // namespace
