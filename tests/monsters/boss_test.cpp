#include "tests/monsters/arena.h"

#include <algorithm>

namespace {

class Bosses : public Arena {
protected:
    void attack_until_it_plays(int first_frame, int last_frame)
    {
        provoke();
        for (int tries = 0; tries < 200 && !plays(first_frame, last_frame); ++tries)
            monster->monster.attack(monster);
        ASSERT_TRUE(plays(first_frame, last_frame));
    }
};

TEST_F(Bosses, AKorthalFiresASalvoOfThreeAndOneShotgunBlastAPass)
{
    stage("monster_korthal", {.distance = 900});
    attack_until_it_plays(115, 135);
    ASSERT_TRUE(run_until([&] { return plays(145, 167); }));
    EXPECT_EQ(flashes(), (std::vector{23, 24, 25}));

    stage("monster_korthal");
    attack_until_it_plays(55, 70);
    ASSERT_TRUE(run_until([&] { return plays(71, 76); }));
    EXPECT_EQ(flashes(), std::vector{1});
}

TEST_F(Bosses, ATankStopsFiringBlindWhenItFindsANewEnemy)
{
    stage("monster_tank_normal");
    provoke();
    monster->monster.attack_mode = ATTACKMODE_BLIND;
    monster->monster.attack(monster);
    ASSERT_TRUE(has_ai_flag(monster, AIFLAG_BLIND_FIRE));
    provoke();
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_BLIND_FIRE));
}

TEST_F(Bosses, TheFlyingBossAimsItsThirdRocketWhereAPlayerWillBe)
{
    stage("monster_boss2", {.distance = 772});
    player->velocity = {0, 300, 0};
    attack_until_it_plays(89, 109);
    place(monster, {772, -8, 14}); // the third tube is 750 units, or a second, from the player
    const MonsterMove* move = monster->monster.currentmove;
    for (int tries = 0; tries < 20 && console().find("predictive fire") == std::string::npos; ++tries)
        move->frames[101 - move->first_frame].frame_func(monster);

    const std::vector<GameEntity*> rockets = find_all("rocket");
    ASSERT_GE(rockets.size(), 4U);
    EXPECT_TRUE(is_near(rockets.end()[-2]->velocity, normalized({-750, 316, 0}) * 750, 1));
}

TEST_F(Bosses, RuzaExplodesAndThrowsOutTheRuvuvaWhoFightsAndLeavesItsTorso)
{
    stage("monster_ruza", {.distance = 600});
    slay();
    ASSERT_TRUE(run_until([&] { return monster->s.frame == 79; }));
    run_frames(7);
    EXPECT_EQ(count("monster_ruvuva"), 0);
    run_frames();
    monster = find("monster_ruvuva");
    ASSERT_TRUE(monster);
    EXPECT_TRUE(is_near(monster->velocity, {-400, 0, 200}, 1));
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 8);
    EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }, 60));

    slay();
    ASSERT_TRUE(run_until([&] { return is_corpse(); }, 11));
    const auto others = find_all("noclass");
    EXPECT_EQ(std::ranges::count_if(
                  others, [&](GameEntity* ent) { return sound_name(ent->s.sound) == "ruvuva/spine.wav"; }),
              1);
    gib();
    EXPECT_FALSE(is_gibbed()) << "health stops at -999, short of its gib limit";
    EXPECT_EQ(level.monsters_killed, 2);
}

TEST_F(Bosses, TheStatueLoopsUntilItIsTeleportedAway)
{
    stage("monster_boss3_stand");
    ASSERT_TRUE(run_until([&] { return monster->s.frame == 473; }));
    run_frames();
    EXPECT_EQ(monster->s.frame, 414);
    monster->use(monster, player, player);
    EXPECT_FALSE(monster->inuse);
    EXPECT_EQ(count_temp_entities(TEMP_BOSS_TELEPORT), 1);
}

} // namespace
