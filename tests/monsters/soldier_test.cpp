// The soldiers of each kind, one at a time: their weapons, pain, deaths and returns, and how they duck and
// sidestep.
#include "game/core/entities.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/weapons.h"
#include "tests/monsters/arena.h"

#include <gmock/gmock.h>

namespace {

using testing::AnyOfArray;
using testing::Each;

// What sets one kind apart. An unhurt soldier wears skin, and one below half its health wears skin
// + 1. The flashes are the muzzle flash numbers it may send; a kind that sends none has an empty
// list.
struct Kind {
    const char* classname;
    int skin;
    int health;
    const char* pain_sound;
    const char* death_sound;
    std::vector<int> flashes;
};

// Skins 4 and up are the kinds that answer a sidestep by running, which a later test relies on.
const Kind KINDS[] = {
    {"monster_soldier_light", 0, 20, "soldier/solpain2.wav", "soldier/soldeth2.wav", {39, 40, 98}},
    {"monster_soldier", 2, 30, "soldier/solpain1.wav", "soldier/soldeth1.wav", {41, 42, 99}},
    {"monster_soldier_ss_normal", 4, 40, "soldier/solpain3.wav", "soldier/soldeth3.wav", {88}},
    {"monster_soldier_tech", 6, 40, "soldier/solpain3.wav", "soldier/soldeth3.wav", {}},
};

class Soldiers : public Arena {
protected:
    // The hit point at eye height is what makes this a shot to the head, with a death move of its
    // own. Armor is bypassed so that the damage, equal to the health left, is sure to kill.
    void shoot_head()
    {
        T_Damage(monster,
                 {.point = eye_position(monster), .damage = monster->health, .flags = DMGFLAG_NO_ARMOR});
    }

    // Calls the dodge callback as if a shot were due in eta seconds at the given offset from the
    // soldier's origin. Nothing is fired, so the soldier is not hurt if it stays where it is.
    void warn_of_shot(Vec3 offset, float eta = 0.5F)
    {
        monster->monster.dodge(monster, player, eta, {.endpos = monster->s.origin + offset});
    }

    // A soldier in a burst is held on its firing frame, and the flag for that marks the burst's
    // start.
    void await_burst()
    {
        ASSERT_TRUE(run_until([&] { return has_ai_flag(monster, AIFLAG_STAY_ON_FRAME); }, 30));
    }
};

TEST_F(Soldiers, OfEachKindKillAPlayerWithTheirWeaponAndThenStandDown)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        stage(kind.classname);
        // Little health keeps the fight short.
        player->health = 30;
        ASSERT_TRUE(run_until([&] { return player->health <= 0; }, 90));
        EXPECT_THAT(flashes(), Each(AnyOfArray(kind.flashes)));
        // Each() also passes on an empty list, so this line is needed to show that a kind with
        // flashes did fire, and that the one without them killed without any.
        EXPECT_EQ(flashes().empty(), kind.flashes.empty());
        EXPECT_TRUE(run_until([&] { return !monster->enemy; }));
    }
}

TEST_F(Soldiers, OfEachKindBleedDieAndComeBackAtTheHardestSkill)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        stage(kind.classname, {.skill = 3, .unseen = true});
        // Exactly half is still the unhurt skin, and one point less changes it. A soldier with 30
        // health keeps skin 2 at 15 and gets skin 3 at 14.
        hurt(monster, kind.health / 2);
        EXPECT_EQ(monster->s.skinnum, kind.skin);
        hurt(monster, 1);
        EXPECT_EQ(monster->s.skinnum, kind.skin + 1);
        // The two hits make one cry between them.
        EXPECT_EQ(count_sounds(kind.pain_sound), 1);
        // The flinches span frames 50 to 96, as the test of flinching shows, so a frame from 146
        // on belongs to another move.
        EXPECT_GE(monster->monster.currentmove->first_frame, 146) << "it flinched";

        shoot_head();
        EXPECT_TRUE(plays(343, 387));
        EXPECT_EQ(count_sounds(kind.death_sound), 1);
        ASSERT_TRUE(run_until([&] { return is_corpse(); }));
        // The return takes up to 91 seconds and gives back full health, the unhurt skin and the
        // standing height.
        ASSERT_TRUE(run_until([&] { return !is_corpse(); }, 91));
        EXPECT_EQ(monster->health, kind.health);
        EXPECT_EQ(monster->s.skinnum, kind.skin);
        EXPECT_EQ(monster->maxs.z, 32);

        gib();
        EXPECT_EQ(model_name(monster->s.modelindex), "models/objects/gibs/head2/tris.md2");
        EXPECT_EQ(count_sounds("misc/udeath.wav"), 1);
    }
}

TEST_F(Soldiers, ThatFallFlatComeBackOnlyWhenGibbed)
{
    // The death move is picked at random, so a new soldier is staged and slain until one plays the
    // flat fall. The check for null covers the first pass, when no monster has been staged.
    for (int tries = 0; tries < 100 && !(monster && plays(388, 440)); ++tries) {
        stage("monster_soldier", {.skill = 3, .unseen = true});
        slay();
    }
    // Longer than the 91 seconds within which other soldiers are back, so this one is staying
    // down.
    run_seconds(100);
    ASSERT_TRUE(is_corpse());
    EXPECT_EQ(monster->maxs, (Vec3{32, 32, -8}));
    gib();
    EXPECT_TRUE(run_until([&] { return monster->health > 0; }, 91));
}

TEST_F(Soldiers, WithMachineGunsCarryLasersThreeTimesInTen)
{
    // Four hundred soldiers stand on a grid of 20 by 20, 64 units apart. Three in ten makes 120,
    // with a standard deviation of about 9, so the margin of 45 is nearly five deviations and
    // chance will hardly break the test.
    std::string squad;
    for (int i = 0; i < 400; ++i)
        squad += "{ classname monster_soldier_ss origin \"" + std::to_string(i % 20 * 64) + " " +
                 std::to_string(i / 20 * 64) + " 25\" }\n";
    start(squad);
    const auto has_laser = [](const GameEntity* soldier) { return soldier->s.skinnum == 6; };
    EXPECT_NEAR(std::ranges::count_if(find_all("monster_soldier_ss"), has_laser), 120, 45);
}

TEST_F(Soldiers, WithMachineGunsComeBackAsTheKindTheyWereRolledInto)
{
    set("skill", "3");
    std::string squad;
    for (int i = 0; i < 40; ++i)
        squad += "{ classname monster_soldier_ss origin \"" + std::to_string(i % 8 * 64) + " " +
                 std::to_string(i / 8 * 64) + " 25\" }\n";
    start(squad);
    std::vector<std::pair<GameEntity*, int>> skins;
    for (GameEntity* soldier : find_all("monster_soldier_ss")) {
        // The skin has to be noted before the damage, because an injury changes it.
        skins.emplace_back(soldier, soldier->s.skinnum);
        hurt(soldier, 100);
    }
    // Without a laser soldier in the squad the comparison below would prove nothing about that
    // kind. With 40 soldiers the chance of that is 0.7 to the 40th power, less than one in a
    // million.
    ASSERT_TRUE(std::ranges::any_of(skins, [](const auto& soldier) { return soldier.second == 6; }));
    run_seconds(91);
    for (const auto& [soldier, skin] : skins) {
        ASSERT_GT(soldier->health, 0);
        EXPECT_EQ(soldier->s.skinnum, skin);
        // The roll also decides the power armor: 60 for a laser soldier, none for the others, and
        // it has to be restored along with the skin.
        EXPECT_EQ(soldier->monster.power_armor_energy, skin == 6 ? 60 : 0);
    }
}

TEST_F(Soldiers, WithMachineGunsOrLasersAnswerASidestepByRunningOthersByARunningAttack)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        stage(kind.classname);
        provoke();
        // Called directly, so that no shot has to be aimed at the soldier; provoke() has given it
        // the enemy that the answer is meant for.
        monster->monster.sidestep(monster);
        run_frames();
        EXPECT_TRUE(kind.skin >= 4 ? plays(97, 98) : plays(109, 122));
    }
}

TEST_F(Soldiers, FlinchAndAreThrownOffTheirFeetInMidFlinch)
{
    stage("monster_soldier", {.unseen = true});
    hurt(monster, 1);
    EXPECT_TRUE(plays(50, 54) || plays(55, 61) || plays(62, 79));
    // The upward speed selects the move of a soldier thrown off its feet, and it does so although
    // the first flinch is still playing.
    monster->velocity.z = 150;
    hurt(monster, 1);
    EXPECT_TRUE(plays(80, 96));
}

TEST_F(Soldiers, DuckUnderAHighShotUntilItHasPassedAndFeelNoPainMeanwhile)
{
    stage("monster_soldier", {.skill = 3});
    // A shot due in 0.05 seconds is too near to duck and one due in 5.5 is too far off. Both still
    // make the player its enemy.
    warn_of_shot({-16, 0, 20}, 0.05F);
    warn_of_shot({-16, 0, 20}, 5.5F);
    EXPECT_EQ(monster->enemy, player);
    EXPECT_EQ(monster->maxs.z, 32);

    // Ducking brings the top of the box from 32 down to 0, so a shot 20 above the origin passes
    // over. At 1.9 of the 2 seconds the soldier must still be down.
    warn_of_shot({-16, 0, 20}, 2);
    run_seconds(1.9F);
    EXPECT_EQ(monster->maxs.z, 0);
    hurt(monster, 1);
    EXPECT_EQ(count_sounds("soldier/solpain1.wav"), 0);
    EXPECT_TRUE(run_until([&] { return monster->maxs.z == 32; }, 2));
}

TEST_F(Soldiers, SidestepALowShotAwayFromItsSideUnlessTheyHoldTheirGround)
{
    for (const auto& [side, holds] : {std::pair{8.0F, false}, {-8.0F, false}, {8.0F, true}}) {
        stage("monster_soldier", {.skill = 3});
        if (holds)
            monster->monster.ai_flags |= AIFLAG_HOLD_GROUND;
        warn_of_shot({-16, side, -10});
        // Three frames add up to 8 + 4.8 + 8 = 20.8 units, away from the side on which the shot
        // would pass.
        run_frames(3);
        // Its strides are 12, 4.8 and 14.4, of which a strafe takes at most 8.
        EXPECT_NEAR(monster->s.origin.y, holds ? 0 : side > 0 ? -20.8 : 20.8, 0.5);
    }
}

TEST_F(Soldiers, ThatDuckInMidBurstGetUpAgain)
{
    stage("monster_soldier_ss_normal", {.skill = 3});
    for (int ducks = 0; ducks < 30; ++ducks) {
        // The soldier fires between its ducks, so without new health the player would die before
        // the 30 rounds are over.
        player->health = PLAYER_HEALTH;
        await_burst();
        warn_of_shot({0, 0, 20});
        ASSERT_TRUE(has_ai_flag(monster, AIFLAG_CROUCHED));
        ASSERT_TRUE(run_until([&] { return !has_ai_flag(monster, AIFLAG_CROUCHED); }, 60));
    }
}

TEST_F(Soldiers, HoldFireForAFriendInTheWayAndStillEndTheBurst)
{
    stage("monster_soldier_ss_normal",
          {.distance = 450,
           .entities = "{ classname monster_soldier targetname two spawnflags 8 origin \"0 900 24\" }"});
    // Keeps the soldier from walking to a place with a clear line of fire.
    monster->monster.ai_flags |= AIFLAG_HOLD_GROUND;
    await_burst();
    // Puts the friend between the player and the soldier 450 units away, after the burst has
    // begun. The records are then cleared so that shots from before do not count.
    place(named("two"), {200, 0, 24});
    clear_records();
    run_seconds(1.2F);
    // The frame must be let go although no shot is fired, or the soldier would be stuck in its
    // burst.
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_STAY_ON_FRAME));
    EXPECT_TRUE(flashes().empty());
}

TEST_F(Soldiers, StopFiringAtAPlayerWhoHasLeft)
{
    stage("monster_soldier_ss_normal");
    await_burst();
    leave(player);
    clear_records();
    run_seconds(2);
    EXPECT_TRUE(flashes().empty());
    EXPECT_EQ(monster->enemy, nullptr);
}

TEST_F(Soldiers, WithBlastersAloneFireBlindUntilTheWaitHasGrownTooLong)
{
    for (const auto& [classname, fires] :
         {std::pair{"monster_soldier_light", true}, {"monster_soldier", false}}) {
        stage(classname, {.brushes = "brush 140 -2048 0  160 2048 1024"});
        provoke();
        // The soldier may not walk round the wall, so blind fire is its only way to attack.
        monster->monster.move_scale = 0;
        run_seconds(2);
        // The light soldier fires once within two seconds. Its wait then grows past 20, and the
        // last 30 seconds bring no further shot.
        EXPECT_EQ(flashes(), fires ? std::vector{39} : std::vector<int>{});
        run_seconds(30);
        EXPECT_EQ(monster->monster.blind_fire_wait > 20, fires);
        clear_records();
        run_seconds(30);
        EXPECT_TRUE(flashes().empty());
    }
}

using MonsterWeapons = Arena;

TEST_F(MonsterWeapons, StartAtTheMuzzleOfTheirFlash)
{
    stage("monster_soldier", {.unseen = true});
    // The offsets are differences in world axes, not the monster's own forward and right. Flashes
    // 211 and 212 start at the monster's origin itself.
    for (const auto& [flash, offset] : {std::pair{1, Vec3{-20.7F, -18.5F, 28.7F}},
                                        {79, {-22, 8, 10}},
                                        {81, {-22, -16, 10}},
                                        {118, {1.8F, -25.5F, 59.5F}},
                                        {211, {}},
                                        {212, {}}})
        EXPECT_TRUE(is_near(muzzle_point(monster, flash) - monster->s.origin, offset)) << flash;
}

TEST_F(MonsterWeapons, OnlyFlashFromARailgunInAWall)
{
    stage("monster_soldier", {.unseen = true, .brushes = "brush 100 -50 0  120 50 99"});
    // This shot starts inside the brush, which spans x = 100 to 120, so it flashes without a
    // trail. The second one starts in front of it and does all the damage counted below.
    monster_fire_railgun(monster, {110, 0, 24}, {-1, 0, 0}, 50, 0, 61);
    EXPECT_EQ(count_temp_entities(TEMP_RAIL_TRAIL), 0);
    monster_fire_railgun(monster, {90, 0, 24}, {-1, 0, 0}, 50, 0, 61);
    EXPECT_EQ(damage_taken(), 50);
    EXPECT_EQ(flashes(), (std::vector{61, 61}));
}

TEST_F(MonsterWeapons, SendABlindRocketPastAPostButNotIntoAWall)
{
    stage("monster_soldier", {.brushes = "brush 200 -2 0  204 2 99\nbrush 200 100 0  204 400 99"});
    provoke();
    // The straight line to the player runs into the post, which is 4 units wide. Aimed 20 units to
    // the side, the rocket is at about y = -6.5 when it passes x = 202, clear of the post's edge
    // at -2.
    const auto past_post = aim_rocket_blind(monster, {300, 0, 24}, 20);
    ASSERT_TRUE(past_post);
    EXPECT_FALSE(past_post->is_straight);
    EXPECT_TRUE(is_near(past_post->dir, normalized({-300, -20, 0})));
    // From y = 300 the line crosses x = 200 at y = 200, deep within the wall from 100 to 400, so a
    // shift of 20 does not help.
    EXPECT_FALSE(aim_rocket_blind(monster, {300, 300, 24}, 20));
    EXPECT_FALSE(aim_rocket(monster, {300, 300, 24}, true));
    EXPECT_TRUE(aim_rocket(monster, {300, -300, 24}, false));
}

} // namespace
