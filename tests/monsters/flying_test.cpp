// Flyers, floaters and hovers, none of which leaves a body.
#include "game/core/entities.h"
#include "game/items/fire.h"
#include "tests/monsters/arena.h"

namespace {

// The fixture for monsters whose end is an explosion: the tests wait for has_burst() where those
// of other monsters wait for a corpse. Most stage the monster unseen and then provoke it, so that
// the test and not the monster chooses when an attack begins.
class Fliers : public Arena {
protected:
    // The entity can still be read after the burst; it has only lost its model and its solidity.
    bool has_burst() const { return monster->s.modelindex == 0 && monster->solid == SOLIDITY_NONE; }
};

TEST_F(Fliers, AFlyerFiresFromEachWingInTurnWhileItBacksOffAtTheEasiestSkill)
{
    stage("monster_flyer_normal", {.skill = 0, .height = 80, .unseen = true});
    provoke();
    monster->monster.attack(monster);
    run_frames(17);
    EXPECT_EQ(flashes(), (std::vector{58, 59, 58, 59, 58, 59, 58, 59}));
    // It began at x = 300 with the player at 0, so 380 means 80 units away from him.
    EXPECT_NEAR(monster->s.origin.x, 380, 1);
}

TEST_F(Fliers, AtTheEasiestSkillStrafeOnlyOnADrawOfZero)
{
    // A seed whose first fraction is exactly 0, and one whose first is not.
    unsigned zero = 1;
    // Tries one seed after another until the low 15 bits of its first number are all zero, and
    // leaves that seed in `zero`.
    for (std::srand(zero); (std::rand() & 0x7FFF) != 0; std::srand(++zero)) {
    }
    for (const char* classname : {"monster_flyer_normal", "monster_floater"}) {
        for (const unsigned seed : {zero, zero + 1}) {
            stage(classname, {.skill = 0, .height = 80, .unseen = true});
            provoke();
            // Must come right before the attack, or another draw would use up the first number of
            // the seed.
            std::srand(seed);
            monster->monster.attack(monster);
            EXPECT_EQ(monster->monster.attack_mode, seed == zero ? ATTACKMODE_SLIDE : ATTACKMODE_STRAIGHT)
                << classname << " " << seed;
        }
    }
}

TEST_F(Fliers, AKamikazesExplosionIsItsDeath)
{
    // The dropped item and the fired goal show that the explosion goes through an ordinary death,
    // with all that hangs on it.
    stage("monster_flyer_kamikaze", {.distance = 450,
                                     .height = 60,
                                     .keys = "item key_data_cd deathtarget goal",
                                     .entities = "{ classname target_goal targetname goal }"});
    ASSERT_TRUE(run_until([&] { return has_burst(); }));
    EXPECT_EQ(count("key_data_cd"), 1);
    // Leaves time for a second explosion, which would spoil the exact counts below.
    run_seconds(2);
    EXPECT_EQ(damage_taken(), 50);
    EXPECT_TRUE(flashes().empty());
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 1);
    EXPECT_EQ(monster->health, 0);
    EXPECT_EQ(level.monsters_killed, 1);
    EXPECT_EQ(level.goals_found, 1);
}

TEST_F(Fliers, AKamikazeIgnoresPainAndExplodesWhenItsEnemyVanishes)
{
    stage("monster_flyer_kamikaze", {.distance = 900, .height = 60, .unseen = true});
    provoke();
    hurt(monster, 30);
    // It had 50 points and keeps 20, and its own move goes on as if nothing had happened.
    EXPECT_TRUE(plays(120, 124));
    leave(player);
    run_frames();
    EXPECT_TRUE(has_burst());
}

TEST_F(Fliers, OnOneMapFlyersAtOneHeightAreNamedByTheirTarget)
{
    // Neither flyer has a name of its own, so named() can find one only if its target has been
    // made its name. The same two are tried on both maps, and only on jail5 may the low one be
    // found.
    const char* flyers = R"({ classname monster_flyer target low origin "0 0 -104" }
                            { classname monster_flyer target high origin "0 0 104" })";
    start(flyers, "jail5");
    EXPECT_TRUE(named("low"));
    EXPECT_FALSE(named("high"));
    start(flyers, "jail4");
    EXPECT_FALSE(named("low"));
}

TEST_F(Fliers, AFloatersZapAndSmashPullTheirVictimIn)
{
    // The attack is drawn at random, so several rounds give both a chance to appear.
    for (int round = 0; round < 8; ++round) {
        stage("monster_floater", {.distance = 60, .unseen = true});
        provoke();
        monster->monster.melee(monster);
        ASSERT_TRUE(run_until([&] { return damage_taken() > 0; }, 2));
        EXPECT_NEAR(damage_taken(), 7.5, 2.5);
        // The victim stands at 0 and the floater at x = 60, so a positive speed is a pull.
        EXPECT_GT(player->velocity.x, 0);
        // Only the attack in frames 70 to 103 makes a splash; the other must make none.
        EXPECT_EQ(count_temp_entities(TEMP_SPLASH), plays(70, 103) ? 1 : 0);
    }
}

TEST_F(Fliers, ADeadHoverBurstsOnTheGroundOrAfterFifteenSeconds)
{
    stage("monster_hover", {.height = 500, .unseen = true});
    slay();
    ASSERT_TRUE(run_until([&] { return has_burst(); }, 4));
    EXPECT_NEAR(monster->s.origin.z, 24, 1);

    stage("monster_hover", {.height = 500, .unseen = true});
    set("sv_gravity", "0");
    slay();
    // Without gravity it never lands, and the burst is due at 1.2 + 15 = 16.2 seconds: not yet at
    // 16, but over by four frames later.
    run_seconds(16); // its death takes 1.2 s
    EXPECT_FALSE(has_burst());
    run_frames(4);
    EXPECT_TRUE(has_burst());
}

// The fire goes out with its small explosion at its next step after the burst, for a hover that fell short
// of its gib limit as for a flyer, and burns nothing more where the body was.
TEST_F(Fliers, PutOutTheirFireWhenTheyBurstAndBurnTheirNeighboursOnlyWhileTheyLive)
{
    for (const char* classname : {"monster_hover", "monster_flyer"}) {
        stage(classname, {.unseen = true,
                          .entities = R"({ classname monster_soldier targetname beside origin "300 60 24" }
                                         { classname monster_soldier targetname witness origin "0 600 24" })"});
        GameEntity* beside = named("beside");
        GameEntity* witness = named("witness");
        const int full_health = witness->health;
        FYR_Ignite(monster, nullptr, {});
        run_seconds(1.15F);
        EXPECT_EQ(full_health - beside->health, 5) << classname; // the first burn of its neighbours
        // Takes the burnt neighbour out of the way, so that it cannot pass its fire on to the
        // witness.
        place(beside, {-1000, 600, 24});

        slay();
        ASSERT_TRUE(run_until([&] { return has_burst(); }, 4)) << classname;
        // Read only after the burst, since a dying flier moves before it explodes.
        const Vec3 burst_point = monster->s.origin;
        run_frames();
        EXPECT_EQ(monster->fire_ent, nullptr) << classname;
        EXPECT_EQ(monster->burn_until, 0) << classname;
        EXPECT_EQ(count_sounds("weapons/grenlx1a.wav"), 1) << classname;

        // At 40 units the witness is nearer than the neighbour that burned at 60, so a fire still
        // alive would reach it.
        place(witness, burst_point + Vec3{40, 0, 0});
        run_seconds(2);
        EXPECT_EQ(witness->health, full_health) << classname;
        EXPECT_EQ(witness->fire_ent, nullptr) << classname;
    }
}

} // namespace
