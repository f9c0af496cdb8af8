// A monster's life: its start, what the map gets wrong, its death and return, and what liquids do to it.
#include "game/core/entities.h"
#include "game/monsters/ai/death.h"
#include "tests/monsters/arena.h"

namespace {

using MonsterLife = Arena;

TEST_F(MonsterLife, DoesNotBeginInDeathmatch)
{
    set("deathmatch", "1");
    start("{ classname monster_soldier_ss origin \"300 0 24\" }");
    EXPECT_EQ(count("monster_soldier_ss"), 0);
    EXPECT_EQ(level.monsters_total, 0);
}

TEST_F(MonsterLife, BeginsOnTheFloorAndReportsWhatTheMapGotWrong)
{
    stage("monster_soldier", {.height = 200, .unseen = true, .keys = "item item_cake target nowhere"});
    EXPECT_TRUE(is_near(monster->s.origin, {300, 0, 24}, 0.1F));
    EXPECT_EQ(level.monsters_total, 1);
    EXPECT_TRUE(contains(console(), "monster_soldier at (300 0 200) has bad item: item_cake\n"));
    EXPECT_TRUE(contains(console(), "monster_soldier can't find target nowhere at (300 0 24)\n"));
}

TEST_F(MonsterLife, WarnsOfATargetThatNamesACombatPointAndAPathButNotOfBothKeys)
{
    const std::string places = R"(
        { classname path_corner targetname path origin "300 300 24" }
        { classname point_combat targetname post origin "300 -300 24" }
        { classname path_corner targetname both origin "600 300 24" }
        { classname point_combat targetname both origin "600 -300 24" })";
    for (const auto& [keys, warns] :
         {std::pair{"target path combattarget post", false}, {"target both", true}}) {
        stage("monster_soldier", {.unseen = true, .keys = keys, .entities = places});
        EXPECT_EQ(contains(console(), "has target with mixed types"), warns) << keys;
    }
}

TEST_F(MonsterLife, EndsWithItsItemDroppedAndItsDeathTargetFiredOnce)
{
    stage("monster_soldier",
          {.keys = "item ammo_shells deathtarget bell",
           .entities = "{ classname target_speaker targetname bell noise world/bell.wav }"});
    slay();
    gib();
    EXPECT_EQ(count("ammo_shells"), 1);
    EXPECT_EQ(count_sounds("world/bell.wav"), 1);
    EXPECT_EQ(level.monsters_killed, 1);
}

TEST_F(MonsterLife, WaitsUnseenForItsTriggerAndComesBackWithoutOne)
{
    stage("monster_soldier", {.skill = 3, .keys = "spawnflags 2"});
    run_seconds(1);
    EXPECT_TRUE(monster->svflags & SVFLAG_NOCLIENT);
    EXPECT_EQ(monster->enemy, nullptr);

    monster->use(monster, player, player);
    run_frames();
    EXPECT_EQ(monster->solid, SOLIDITY_BOX);
    EXPECT_EQ(monster->enemy, player);

    const Vec3 first_start = monster->s.origin;
    run_seconds(1);
    player->flags |= ENTFLAG_NOTARGET;
    monster->monster.pending_frame = 45;
    gib();
    run_seconds(9.8F);
    EXPECT_TRUE(is_gibbed());
    ASSERT_TRUE(run_until([&] { return monster->health > 0; }, 81));
    EXPECT_EQ(monster->s.origin, first_start);
    EXPECT_EQ(events(monster).back(), EVENT_PLAYER_TELEPORT);

    run_frames(3);
    EXPECT_FALSE(monster->svflags & SVFLAG_NOCLIENT);
    EXPECT_EQ(monster->solid, SOLIDITY_BOX);
    EXPECT_FALSE(monster->flags & ENTFLAG_NO_KNOCKBACK);
    EXPECT_FALSE(monster->touch);
    EXPECT_FALSE(is_gibbed());
    EXPECT_EQ(monster->monster.pending_frame, 0);
    EXPECT_EQ(level.monsters_total, 2);
}

TEST_F(MonsterLife, LeavesACorpseButNoHeadBelowTheHardestSkill)
{
    stage("monster_soldier",
          {.skill = 2,
           .unseen = true,
           .entities = "{ classname monster_soldier targetname two origin \"0 300 24\" }"});
    GameEntity* gibbed = named("two");
    hurt(gibbed, 100);
    slay();
    run_seconds(100);
    EXPECT_TRUE(is_corpse());
    EXPECT_EQ(monster->maxs.z, -8);
    EXPECT_EQ(named("two"), nullptr);
}

TEST_F(MonsterLife, EndsInAFallEvenBeforeItsFirstThink)
{
    stage("monster_soldier", {.unseen = true});
    monster->monster.respawn_function(monster);
    slay();
    EXPECT_TRUE(run_until([&] { return is_corpse(); }));
}

TEST_F(MonsterLife, EndsForABossInEightExplosionsAndAShowerOfGibs)
{
    stage("monster_soldier", {.unseen = true});
    BossExplode(monster);
    run_frames(7);
    const auto explosions = temp_entities(TEMP_EXPLOSION1);
    ASSERT_EQ(explosions.size(), 8U);
    EXPECT_TRUE(is_near(explosions.back().position(2), {348, -48, 24 + 24 + 7.5F}, 8));
    EXPECT_FALSE(is_gibbed());
    run_frames();
    EXPECT_TRUE(is_gibbed());
}

// A frozen monster that is killed shatters at the blow and no more: the thaw that waited is called off, and
// the monster dies on its own think from the next frame, whatever it turns into.
using KilledFrozen = Arena;

TEST_F(KilledFrozen, ShattersOnceAndDiesAtOnceWithItsOwnThink)
{
    constexpr float NONE = 0;
    struct Case {
        const char* classname;
        const char* keys;
        bool plays_death; // the soldier is gibbed: at its gib limit, as a frozen victim that is killed is
        float first_explosion; // seconds after the kill, for a boss whose death ends in explosions
    };
    // The flying boss's death plays frames 132-180, Ruza's 31-80 and the supertank's 98-121, one a frame
    // from the frame after the kill, each ending on its first explosion.
    for (const auto& [classname, keys, plays_death, first_explosion] :
         {Case{"misc_actor", "target nowhere", true, NONE}, Case{"monster_boss2", "", true, 4.9F},
          Case{"monster_ruza", "", true, 5.0F}, Case{"monster_supertank", "", true, 2.4F},
          Case{"monster_soldier", "", false, NONE}}) {
        stage(classname, {.unseen = true, .keys = keys});
        const Saved<Think> own_think = monster->think;
        freeze();
        run_seconds(1);
        const int pose = monster->s.frame;
        const float killed_at = level.level_time;
        hurt(monster, 1);
        EXPECT_EQ(count_sounds("weapons/shatter.wav"), 1) << classname;
        EXPECT_FALSE(monster->flags & (ENTFLAG_FROZEN | ENTFLAG_FROZEN_FLYER)) << classname;
        EXPECT_FALSE(monster->frozen_think) << classname;
        EXPECT_EQ(is_gibbed(), !plays_death) << classname;

        if (plays_death) {
            EXPECT_EQ(monster->think, own_think) << classname;
            EXPECT_EQ(monster->s.frame, pose) << classname; // nothing of the death yet inside the blow
            run_frames();
            EXPECT_EQ(monster->s.frame, monster->monster.currentmove->first_frame) << classname;
        }
        if (first_explosion != NONE) {
            EXPECT_TRUE(run_until([&] { return count_temp_entities(TEMP_EXPLOSION1) > 0; }, 6)) << classname;
            EXPECT_NEAR(level.level_time - killed_at, first_explosion, 0.05F) << classname;
        }
        run_seconds(7); // past any thaw
        EXPECT_EQ(count_sounds("weapons/shatter.wav"), 1) << classname;
    }
}

// A frozen flyer killed falls on as it was falling, and its flight, which was to come back at the thaw, does
// not; a flyer that bursts as it dies leaves no mark of the ice behind for its return.
TEST_F(KilledFrozen, FallsWithoutItsFlightIfItFlew)
{
    for (const char* classname : {"monster_boss2", "monster_flyer"}) {
        stage(classname, {.skill = 3, .height = 200, .unseen = true});
        freeze();
        EXPECT_EQ(monster->movetype, MOVE_TOSS) << classname;
        hurt(monster, 1);
        EXPECT_EQ(monster->movetype, MOVE_TOSS) << classname;
        EXPECT_FALSE(monster->flags & (ENTFLAG_FLY | ENTFLAG_FROZEN_FLYER)) << classname;
        run_seconds(7);
        EXPECT_FALSE(monster->flags & (ENTFLAG_FLY | ENTFLAG_FROZEN_FLYER)) << classname;
    }
    // The flyer has come back by now or will within 90 seconds, flying as at its first start.
    ASSERT_TRUE(run_until([&] { return monster->health > 0; }, 91));
    run_frames(2);
    EXPECT_EQ(monster->flags & (ENTFLAG_FLY | ENTFLAG_FROZEN_FLYER), ENTFLAG_FLY);
    EXPECT_EQ(monster->movetype, MOVE_STEP);
}

using Liquids = Arena;

TEST_F(Liquids, FloatAWalkerBeforeItsAirRunsOutAndDrownOneThatCannotRise)
{
    stage("monster_soldier", {.unseen = true, .brushes = "brush 200 -100 0  400 100 200 water"});
    run_seconds(8.5F);
    EXPECT_EQ(monster->movetype, MOVE_STEP);
    EXPECT_EQ(count_sounds("player/watr_in.wav"), 1);
    run_seconds(1);
    EXPECT_EQ(monster->movetype, MOVE_FALLFLOAT);
    EXPECT_TRUE(run_until([&] { return monster->s.origin.z > 100; }));

    stage("monster_soldier",
          {.unseen = true, .brushes = "brush 200 -100 0  400 100 80 water\nbrush 200 -100 80  400 100 90"});
    ASSERT_TRUE(run_until([&] { return monster->health < 30; }, 13));
    EXPECT_NEAR(level.level_time, 12.05, 0.1);
    EXPECT_EQ(monster->health, 28);
}

TEST_F(Liquids, BurnByKindAndDepth)
{
    for (const auto& [brush, damage] : {std::pair{"10 lava", 10}, {"30 lava", 20}, {"60 slime", 12}}) {
        stage("monster_soldier_ss_normal",
              {.unseen = true, .brushes = std::string("brush 600 -100 0  800 100 ") + brush});
        place(monster, {700, 0, 24});
        run_frames();
        EXPECT_EQ(40 - monster->health, damage) << brush;
    }
}

// A monster that died in water comes back as out of it: on dry land without a sound of leaving water, and
// into liquid with the splash of its first start there.
TEST_F(Liquids, ComeBackOutOfTheWaterTheyDiedIn)
{
    struct Case {
        const char* brush;
        float dies_at; // x
        int splashes;  // by its return
    };
    for (const auto& [brush, dies_at, splashes] : {Case{"brush 600 -100 0  800 100 10 water", 700, 1},
                                                   Case{"brush 200 -100 0  400 100 10 water", 300, 2}}) {
        stage("monster_soldier", {.skill = 3, .unseen = true, .brushes = brush});
        const Vec3 first_start = monster->s.origin;
        place(monster, {dies_at, 0, STANDING_Z});
        run_frames(2);
        ASSERT_TRUE(monster->flags & ENTFLAG_IN_WATER) << brush;
        gib();
        ASSERT_TRUE(run_until([&] { return monster->health > 0; }, 91)) << brush;
        ASSERT_EQ(monster->s.origin, first_start) << brush;
        run_frames(3);
        EXPECT_EQ(count_sounds("player/watr_out.wav"), 0) << brush;
        EXPECT_EQ(count_sounds("player/watr_in.wav"), splashes) << brush;
    }
}

} // namespace
