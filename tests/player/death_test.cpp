// A player's death: the obituary and the score, the corpse and what flies from it, and the way back into the
// game.
#include "game/items/fire.h"
#include "tests/player/match.h"

namespace {

using Death = Match;

TEST_F(Death, TheObituaryAndThePointGoByMeansKillerAndGender)
{
    // The values are entity numbers: the world is 0 and clients take 1 and 2 in the order they
    // join. entity(death.killer) finds the attacker this way, so Ada must join before Bob.
    enum Killer { WORLD, SELF, BOB };
    // A line that names no killer costs the victim a point even when Bob is the attacker:
    // mod_barrel and mod_flaregun expect -1 for Ada and 0 for Bob. The rows whose line names Bob
    // give him the point and leave Ada at 0.
    const struct {
        Killer killer;
        MeansOfDeath means;
        const char* gender;
        const char* line;
        int own_score;
        int bobs_score;
    } cases[] = {
        {WORLD, mod_lava, "f", "Ada does a back flip into the lava.\n", -1, 0},
        {BOB, mod_barrel, "f", "Ada blew up.\n", -1, 0},
        {WORLD, mod_rocket, "f", "Ada died.\n", -1, 0},
        {BOB, mod_flaregun, "f", "Ada died.\n", -1, 0},
        {BOB, mod_railgun, "f", "Ada was railed by Bob\n", 0, 1},
        {BOB, mod_guidedrockets, "f", "Ada  was hunted down by  Bob's guided missile\n", 0, 1},
        {BOB, mod_sentrybullet, "f", "Ada was mowed down by Bob's sentry\n", 0, 1},
        {SELF, mod_selfkill, "Female", "Ada killed herself.\n", -1, 0},
        {SELF, mod_r_splash, "male", "Ada blew himself up.\n", -1, 0},
        {SELF, mod_bfgrenades, "none", "Ada tripped on its own grenade.\n", -1, 0},
        {SELF, mod_fireball, "none", "Ada burned himself.\n", -1, 0},
        {SELF, mod_on_fire, "f", "Ada became toast.\n", -1, 0},
    };
    for (const auto& death : cases) {
        // A new match for each row sets both scores back to zero, so the expected scores are
        // absolute.
        start_deathmatch();
        GameEntity* ada = join("Ada", std::string("\\gender\\") + death.gender);
        GameEntity* bob = join("Bob");
        // The obituary is compared with everything broadcast since this point, so it must come
        // after both joins and before the damage.
        clear_records();
        hurt(ada, 110, entity(death.killer), death.means);
        EXPECT_EQ(broadcasts(), death.line);
        EXPECT_EQ(ada->client->resp.fragscore, death.own_score) << death.line;
        EXPECT_EQ(bob->client->resp.fragscore, death.bobs_score) << death.line;
    }
}

TEST_F(Death, KillingATeamMateCostsAPoint)
{
    set("dmflags", "64");
    start_deathmatch();
    // The two skins differ in the model before the slash and agree in the part after it, which is
    // enough here to make a team.
    GameEntity* ada = join("Ada", "\\skin\\female/red");
    GameEntity* bob = join("Bob", "\\skin\\male/red");
    hurt(ada, 110, bob, mod_blaster);
    EXPECT_EQ(bob->client->resp.fragscore, -1);
}

TEST_F(Death, TheCorpseFallsLooksAtItsKillerAndCanStillBurst)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    GameEntity* bob = join("Bob");
    // 140 points leave the corpse at -40, the lowest health at which it stays whole; the single
    // point dealt below takes it to -41 and bursts it.
    hurt(ada, 140, bob, mod_blaster);
    EXPECT_EQ(ada->s.frame, 183);
    run_seconds(1);
    // A second is ten frames, more than the six that the fall needs from 183 to 189, so the
    // animation has come to rest.
    EXPECT_EQ(ada->s.frame, 189);
    // Yaw 270 looks along negative y, towards the killer.
    EXPECT_TRUE(is_near(ada->client->ps.viewangles, {-15, 270, 40}));
    EXPECT_EQ(count_sounds("misc/udeath.wav"), 0);

    hurt(ada, 1, bob, mod_blaster);
    EXPECT_EQ(count_sounds("misc/udeath.wav"), 1);
    EXPECT_EQ(ada->takes_damage, TAKEDMG_NO);
    // Still the one point for the kill: bursting the corpse does not score again.
    EXPECT_EQ(bob->client->resp.fragscore, 1);
}

TEST_F(Death, ADeathmatchPlayerComesBackAfterASecondByAttackOrByForce)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    hurt(ada, 110);
    // Three times the required wait, but without a button Ada stays dead.
    run_seconds(3);
    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
    tap_attack(ada);
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(events(ada).back(), EVENT_PLAYER_TELEPORT);
    EXPECT_EQ(ada->client->resp.fragscore, -1);

    set("dmflags", "1024");
    hurt(ada, 110);
    // No button is pressed this time. Nine and eleven frames lie on either side of the ten that
    // make up the one-second wait.
    run_frames(9);
    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
    run_frames(2);
    EXPECT_EQ(ada->dead_state, DEADSTATE_ALIVE);
}

TEST_F(Death, ASinglePlayerIsOfferedItsSavedGames)
{
    start();
    GameEntity* ada = join("Ada");
    clear_records();
    // In the deathmatch table mod_lava from the world gives the lava line; a single player with no
    // attacker gets the plain one.
    hurt(ada, 110, nullptr, mod_lava);
    // The same tap that revives a deathmatch player queues the load menu here and leaves Ada dead.
    ask_to_respawn(ada);
    EXPECT_EQ(broadcasts(), "Ada died.\n");
    EXPECT_EQ(queued_commands(), "menu_loadgame\n");
    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
}

TEST_F(Death, ACoopPlayerKeepsKeysAndScoreButNotTheLevelsLoot)
{
    start_coop();
    GameEntity* ada = join("Ada");
    // The reference is read again after the respawn, which relies on the client record staying at
    // its address while its contents are rebuilt.
    ClientPersistent& pers = ada->client->pers;
    pers.inventory[ITEMID_BLUE_KEY] = pers.inventory[ITEMID_RAILGUN] = 1;
    // Set above zero so that both a reset and the point a deathmatch would take could be told from
    // a kept score.
    ada->client->resp.fragscore = 3;
    kill_and_respawn(ada);
    EXPECT_EQ(pers.inventory[ITEMID_BLUE_KEY], 1);
    EXPECT_EQ(pers.inventory[ITEMID_BLASTER], 1);
    EXPECT_EQ(pers.inventory[ITEMID_RAILGUN], 0);
    EXPECT_EQ(ada->client->resp.fragscore, 3);
}

TEST_F(Death, TheWeaponAndTheRestOfTheQuadFlyApart)
{
    set("dmflags", "16384");
    set("dropitems", "1");
    start_deathmatch();
    GameEntity* ada = join("Ada");
    ClientRecord* client = ada->client;
    client->pers.weapon = item_def(ITEMID_RAILGUN);
    client->ammoslot = ITEMID_SLUGS;
    client->pers.inventory[ITEMID_SLUGS] = 1;
    // The dropped quad lasts for what is left of these 20 frames: it is still there after 19 and
    // gone after 21.
    client->quadend = in_frames(20);
    hurt(ada, 110);

    ASSERT_TRUE(find("weapon_railgun") && find("item_quad"));
    // Two things are thrown, so they part by 22.5 degrees to either side of the view, and their
    // sideways speeds differ in sign alone.
    EXPECT_NEAR(find("weapon_railgun")->velocity.y, -38.27, 0.01); // 100 sin 22.5
    EXPECT_NEAR(find("item_quad")->velocity.y, 38.27, 0.01);
    run_frames(19);
    EXPECT_EQ(count("item_quad"), 1);
    run_frames(2);
    EXPECT_EQ(count("item_quad"), 0);
}

TEST_F(Death, TheNinthCorpseReplacesTheFirst)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    // Each death happens at its own x, 100 to 900, so that a body's position tells which death
    // left it.
    for (int death = 1; death <= 9; ++death) {
        place(ada, {100.0F * static_cast<float>(death), 0, STANDING_Z});
        kill_and_respawn(ada);
    }
    const auto bodies = find_all("bodyque");
    ASSERT_EQ(bodies.size(), 8U);
    // Eight bodies are kept in a ring. The ninth death, at 900, takes the slot of the first, while
    // the next slot still holds the second, at 200.
    EXPECT_EQ(bodies[0]->s.origin.x, 900);
    EXPECT_EQ(bodies[1]->s.origin.x, 200);

    // The body kept the -10 that 110 points left; 31 more make -41, just past the limit for
    // bursting.
    hurt(bodies[1], 31, ada);
    EXPECT_EQ(count_sounds("misc/udeath.wav"), 1);
    EXPECT_EQ(level.monsters_killed, 0);
}

TEST_F(Death, TheFireStaysWithTheCorpse)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    server().call([&] { FYR_Ignite(ada, world(), ada->s.origin); });
    // Kept because the respawn clears Ada's own pointer, while the fire itself lives on and has to
    // be checked.
    const GameEntity* fire = ada->fire_ent;
    ASSERT_NE(fire, nullptr);
    hurt(ada, 101);
    ask_to_respawn(ada);

    EXPECT_EQ(ada->fire_ent, nullptr);
    EXPECT_EQ(fire->enemy, find("bodyque"));
    // A second of play would show burns on the new Ada if the fire still followed the player
    // instead of the body.
    run_seconds(1);
    EXPECT_EQ(ada->health, 100);
}

} // namespace
