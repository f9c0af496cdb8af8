// Mutants, parasites and flippers.
#include "game/core/entities.h"
#include "tests/monsters/arena.h"

namespace {

class Beasts : public Arena {
protected:
    // Without waiting for it to decide on that.
    void begin(Think* attack)
    {
        // The attack needs an enemy, and with the player unseen the monster would not find one by
        // itself.
        provoke();
        attack(monster);
    }

    // Leaves the demon one frame into its burst and rooted. A failed ASSERT ends just this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void root_demon(const std::string& keys = "", const std::string& entities = "")
    {
        stage("monster_mutant_demon", {.distance = 60, .unseen = true, .keys = keys, .entities = entities});
        monster->s.frame = 0;
        // The demon may choose another blow, so it is asked until it picks the burst.
        while (!plays(62, 64))
            begin(monster->monster.melee);
        run_frames();
        ASSERT_EQ(monster->movetype, MOVE_NONE);
    }
};

TEST_F(Beasts, ThreeMutantsInTenAreDemonsAndThreeFlyersInTenKamikazes)
{
    // The rare variant has the same class name as the common one and is told by its mass.
    for (const auto& [classname, rare_mass] : {std::pair{"monster_mutant", 400}, {"monster_flyer", 100}}) {
        std::string map;
        // A grid of 20 by 15, 80 units apart, so that none spawns inside another: number 45 stands
        // at x = 5 * 80 and y = 2 * 80.
        for (int i = 0; i < 300; ++i) {
            map += std::string("{ classname ") + classname + " origin \"" + std::to_string(i % 20 * 80) +
                   " " + std::to_string(i / 20 * 80) + " 32\" }\n";
        }
        start(map);
        int rare = 0;
        for (const GameEntity* drawn : find_all(classname))
            rare += drawn->mass == rare_mass;
        // Three tenths of 300 is 90. The spread of such a draw is about 8, so 35 leaves chance
        // failures very rare.
        EXPECT_NEAR(rare, 90, 35) << classname;
    }
}

TEST_F(Beasts, AMutantsLeapHurtsWhatItLandsOn)
{
    stage("monster_mutant_normal", {.distance = 250, .unseen = true});
    begin(monster->monster.attack);
    ASSERT_TRUE(run_until([&] { return damage_taken() > 0; }, 1.5F));
    EXPECT_NEAR(damage_taken(), 45, 5);
    EXPECT_TRUE(run_until([&] { return count_sounds("mutant/thud1.wav") == 1; }));
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_CROUCHED));
}

TEST_F(Beasts, OnlyADemonsClawsSetFire)
{
    for (const bool is_demon : {false, true}) {
        stage(is_demon ? "monster_mutant_demon" : "monster_mutant_normal", {.distance = 60});
        // Puts the player back within reach at every check, wherever blows or steps have moved
        // either of them.
        const auto burns = [&] {
            place(player, monster->s.origin - Vec3{60, 0, 0});
            return player->burn_until > 0;
        };
        EXPECT_EQ(run_until(burns, 60), is_demon);
    }
}

TEST_F(Beasts, ADemonIsRootedForASecondByItsBurst)
{
    ASSERT_NO_FATAL_FAILURE(root_demon());
    // Still rooted after nine frames and free after one more, which pins the release to a single
    // frame.
    run_frames(9);
    EXPECT_GT(damage_taken(), 0);
    EXPECT_EQ(monster->health, 600);
    EXPECT_EQ(monster->movetype, MOVE_NONE);
    run_frames(1);
    EXPECT_EQ(monster->movetype, MOVE_STEP);
}

TEST_F(Beasts, PainOrANewEnemyFreesARootedDemon)
{
    ASSERT_NO_FATAL_FAILURE(root_demon());
    // 200 of its 600 points remain, enough to live through the pain.
    hurt(monster, 400);
    EXPECT_EQ(monster->movetype, MOVE_STEP);
    EXPECT_EQ(monster->s.skinnum, 2);

    // Finding an enemy must free it whether it may run or has to hold its ground, and each case
    // needs a demon rooted anew.
    for (const std::uint32_t stance : {0U, AIFLAG_HOLD_GROUND}) {
        ASSERT_NO_FATAL_FAILURE(root_demon());
        monster->monster.ai_flags |= stance;
        provoke();
        EXPECT_EQ(monster->movetype, MOVE_STEP);
    }
}

TEST_F(Beasts, ARootedDemonStillDropsItsItemAndFiresItsDeathTarget)
{
    ASSERT_NO_FATAL_FAILURE(
        root_demon("item key_data_cd deathtarget goal", "{ classname target_goal targetname goal }"));
    // Killed while still rooted, before anything has set its movement back.
    slay();
    EXPECT_EQ(count("key_data_cd"), 1);
    EXPECT_EQ(level.goals_found, 1);
    EXPECT_EQ(level.monsters_killed, 1);
}

TEST_F(Beasts, JumpOntoALedgeAfterTheirEnemy)
{
    for (const char* classname : {"monster_mutant_normal", "monster_parasite"}) {
        stage(classname, {.distance = 400, .brushes = "brush -2048 -2048 0  200 2048 27"});
        place(player, {-400, 0, 52});
        // Without a ranged attack the jump has to come from the chase.
        monster->monster.attack = nullptr;
        provoke();
        // Its origin is 24 on the floor and 27 + 24 = 51 on the ledge. The ground entity rules out
        // a monster that is merely passing 45 in the air.
        EXPECT_TRUE(run_until([&] { return monster->groundentity && monster->s.origin.z > 45; }, 30))
            << classname;
    }
}

TEST_F(Beasts, AMutantThatNeverComesDownFromAJumpWaitsThreeSecondsAtMost)
{
    stage("monster_mutant_normal", {.distance = 400, .brushes = "brush -2048 -2048 0  200 2048 27"});
    place(player, {-400, 0, 52});
    monster->monster.attack = nullptr;
    set("sv_gravity", "0");
    provoke();
    // Frame 58 is where it waits to land, and without gravity it will not.
    ASSERT_TRUE(run_until([&] { return plays(56, 60) && monster->s.frame == 58; }, 30));
    const float airborne = level.level_time;
    ASSERT_TRUE(run_until([&] { return !plays(56, 60); }, 5));
    // The three seconds of waiting and the frames around them.
    EXPECT_NEAR(level.level_time - airborne, 3.2F, 0.15F);
    EXPECT_FALSE(monster->groundentity);
}

TEST_F(Beasts, AParasiteDrainsFiveAndThenTenTimesTwoWithinItsReach)
{
    // In reach, out of reach, and in reach but with a window between the two.
    const struct {
        int distance;
        const char* brushes;
        int damage;
    } cases[] = {{200, "", 25}, {330, "", 0}, {200, "brush 60 -99 0  70 99 99 window", 0}};
    for (const auto& [distance, brushes, damage] : cases) {
        stage("monster_parasite", {.distance = distance, .unseen = true, .brushes = brushes});
        begin(monster->monster.attack);
        run_frames(18);
        EXPECT_EQ(damage_taken(), damage) << distance << brushes;
        // One cable for the first 5 points and one for each of the ten 2s: 5 + 10 * 2 = 25 with 11
        // cables.
        EXPECT_EQ(count_temp_entities(TEMP_CABLE), damage > 0 ? 11 : 0);
    }
}

TEST_F(Beasts, AParasiteThatSightsAPlayerAsItSetsOffGivesChase)
{
    stage("monster_parasite", {.distance = 600,
                               .unseen = true,
                               .keys = "target path",
                               .entities = R"({ classname path_corner targetname path origin "200 0 24" })"});
    // Caught in the frames of setting off along its path, with the player still hidden from it.
    ASSERT_TRUE(run_until([&] { return monster->s.frame == 68; }));
    player->flags &= ~ENTFLAG_NOTARGET;
    EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }, 30));
}

TEST_F(Beasts, AFlipperBitesForFiveOrLashesForTenTwiceOver)
{
    // Which attack it picks is up to chance, so several rounds give both a turn.
    for (int round = 0; round < 6; ++round) {
        stage("monster_flipper", {.distance = 50, .height = 8, .unseen = true});
        begin(monster->monster.melee);
        // Two bites of 5, or two lashes of 10.
        const int expected = plays(0, 19) ? 10 : 20;
        run_frames(20);
        EXPECT_EQ(damage_taken(), expected);
    }
}

} // namespace
