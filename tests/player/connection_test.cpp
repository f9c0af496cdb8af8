// Connecting, entering, user info and leaving, what travels to the next map, and the roles of player and
// spectator.
#include "tests/player/match.h"

namespace {

using Connection = Match;
using Roles = Match;

// Asks for the recorded role and its effects on the entity together, so a player who only has the
// flag set, or who only flies through walls, does not pass.
bool is_spectator(const GameEntity* player)
{
    return player->client->resp.isspectator && player->movetype == MOVE_NOCLIP &&
           player->solid == SOLIDITY_NONE && (player->svflags & SVFLAG_NOCLIENT);
}

TEST_F(Connection, EachRoleHasItsOwnPasswordAndSpectatorsALimit)
{
    set("password", "play");
    set("spectator_password", "watch");
    set("maxspectators", "1");
    start_deathmatch();
    // Differs from the password only in case, so the comparison must be exact.
    EXPECT_EQ(refusal("\\password\\Play"), "Password required or incorrect.");
    // A spectator key of 0 counts as asking to play, hence the message about the players'
    // password.
    EXPECT_EQ(refusal("\\spectator\\0"), "Password required or incorrect.");
    // The value of the spectator key is itself the spectator password, so the correct password for
    // players does not help here.
    EXPECT_EQ(refusal("\\password\\play\\spectator\\1"), "Spectator password required or incorrect.");
    EXPECT_EQ(refusal("\\password\\play"), "");

    EXPECT_TRUE(is_spectator(join("Ada", "\\spectator\\watch")));
    // Ada already takes up the single place that maxspectators allows, so even the right password
    // is refused.
    EXPECT_EQ(refusal("\\spectator\\watch"), "Server spectator limit is full.");
    set("password", "none");
    // The word none stands for no password at all, and empty user info is then let in.
    EXPECT_EQ(refusal(""), "");
}

TEST_F(Connection, APlayerEntersAboveItsSpotArmedAndAnnounced)
{
    set("start_666_time", "3");
    start_deathmatch(R"({ classname info_player_deathmatch origin "100 200 24" angle 90 })");
    const GameEntity* ada = join("Ada", "\\skin\\female/athena");

    // The spot is at z = 24 and the player enters 10 units above it.
    EXPECT_TRUE(is_near(ada->s.origin, {100, 200, 34}));
    // Angles travel as 16-bit fractions of a turn: 90 * 65536 / 360 = 16384.
    EXPECT_EQ(ada->client->ps.pmove.delta_angles[YAW], 16384);
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(ada->burn_flags, 0x1912U);
    EXPECT_EQ(ada->client->pers.weapon, item_def(ITEMID_BLASTER));
    // This is a frame number, not a duration: three seconds make up 30 of it, at ten frames a
    // second.
    EXPECT_EQ(ada->client->invulend, 32);
    EXPECT_EQ(config_string(1312), "Ada\\female/athena");
    EXPECT_TRUE(contains(console(), "Ada connected.\n"));
    EXPECT_EQ(broadcasts(), "Ada entered the game\n");
}

TEST_F(Connection, UserInfoIsKeptWithinBounds)
{
    start_deathmatch();
    GameEntity* ada = join("Adalbertine the Second");
    // The name is cut after 15 characters, here just behind "the".
    EXPECT_STREQ(ada->client->pers.playername, "Adalbertine the");

    // Zero and text that is no number fall back to 90, while a number that is too large is cut to
    // 160.
    for (const auto& [asked, given] :
         {std::pair{"110", 110}, {"0", 90}, {"wide", 90}, {"99999999999", 160}}) {
        change_userinfo(ada, std::string("\\fov\\") + asked);
        EXPECT_EQ(ada->client->ps.fov, given) << asked;
    }
    set("dmflags", "32768");
    // With this bit in dmflags the player's wish is ignored, though 120 lies within the range
    // accepted above.
    change_userinfo(ada, "\\fov\\120");
    EXPECT_EQ(ada->client->ps.fov, 90);

    // The semicolon makes the whole user info invalid, so name and skin both come from the
    // replacement.
    server().change_userinfo(1, "\\name\\a;quit");
    EXPECT_EQ(config_string(1312), "badinfo\\male/grunt");
}

// A name cannot begin a line of its own on anybody's console, nor in the players' skins.
TEST_F(Connection, ALineBreakInANameIsABlank)
{
    start_deathmatch();
    GameEntity* ada = join("Ada\nBob was");
    EXPECT_STREQ(ada->client->pers.playername, "Ada Bob was");
    EXPECT_EQ(broadcasts(), "Ada Bob was entered the game\n");
    EXPECT_EQ(config_string(1312), "Ada Bob was\\male/grunt");

    change_userinfo(ada, "\\name\\\r\nEve\r");
    // Each control character becomes one blank: two before Eve for the carriage return and line
    // feed, one after.
    EXPECT_EQ(config_string(1312), "  Eve \\male/grunt");
    // Only the name derived from the user info is changed; the stored text keeps its line breaks.
    EXPECT_TRUE(contains(ada->client->pers.userinfo, "\r\nEve\r"));
}

TEST_F(Connection, ALeftSlotIsInertAndPassesNothingOn)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    // Leaves traces on the entity that the next player in this slot would inherit if leaving did
    // not clear them.
    ada->flags |= ENTFLAG_FROZEN;
    ada->thaw_time = ada->burn_until = 100;
    leave(ada);

    // Would kill a living player; the broadcasts below must show no death after the disconnect.
    hurt(ada, 500);
    EXPECT_EQ(broadcasts(), "Ada entered the game\nAda disconnected\n");
    EXPECT_EQ(ada->burn_until, 0);
    EXPECT_EQ(config_string(1312), "");
    EXPECT_FALSE(join("Bob")->flags & ENTFLAG_FROZEN);
}

TEST_F(Connection, AClientThatNeverBeganCannotMoveAndDropsNothing)
{
    start_deathmatch();
    // Connects without begin(), so the slot has a client but the player has not entered the map.
    const int slot = server().connect("\\name\\Ada").slot;
    // Gives the slot something that could be dropped. A dropped item would need an entity of its
    // own and raise the count taken next.
    entity(slot)->client->pers.inventory[ITEMID_AUTODOC] = 1;
    const int entities = globals.num_edicts;

    server().think(slot, {.msec = 100, .buttons = BUTTON_ATTACK, .forwardmove = 400});
    server().disconnect(slot);
    EXPECT_TRUE(entity(slot)->s.origin.is_zero());
    EXPECT_EQ(globals.num_edicts, entities);
}

TEST_F(Connection, HealthAndGodModeTravelToTheNextMapButFrostAndTheCameraDoNot)
{
    start();
    GameEntity* ada = join("Ada");
    command(ada, "chasecam");
    run_frames();
    hurt(ada, 30);
    // Both flags are set, and the exact comparison after the change of map shows that only god
    // mode is left.
    ada->flags |= ENTFLAG_GODMODE | ENTFLAG_FROZEN;
    ada->client->pers.inventory[ITEMID_SLUGS] = 7;

    execute("gamemap next");
    run_frames(3);
    EXPECT_EQ(ada->health, 70);
    EXPECT_EQ(ada->flags, ENTFLAG_GODMODE);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_SLUGS], 7);
    EXPECT_EQ(ada->client->chasecament, nullptr);
}

TEST_F(Connection, AnAutomaticSaveKeepsTheClassWithTheInventory)
{
    write_file("default.class", "{\nname Scout\n}\n{\nname Heavy\n}\n");
    set("enableclass", "1");
    start();
    // The record is filled before Ada joins, as if it had been loaded, because joining is what
    // must keep or overwrite it.
    ClientRecord& record = game.client_records[0];
    record.pers.weapon = item_def(ITEMID_RAILGUN);
    record.pers.inventory[ITEMID_SLUGS] = 7;
    record.pers.kepthealth = 55;
    // Classes are counted from zero, so 1 is Heavy, the second in the file.
    record.resp.classindex = 1;
    record.resp.hasjoined = true;
    game.autosave = true;

    const GameEntity* ada = join("Ada");
    EXPECT_EQ(ada->movetype, MOVE_WALK);
    // The kept 55 rather than a fresh 100 shows that joining restored the record instead of
    // starting her anew.
    EXPECT_EQ(ada->health, 55);
    EXPECT_EQ(record.resp.classindex, 1);
    EXPECT_EQ(record.pers.inventory[ITEMID_SLUGS], 7);
}

TEST_F(Connection, AClassWithoutHealthStartsAsTheFirstClassUnderItsOwnName)
{
    write_file("default.class", "{\nhealth 80\n}\n{\nhealth 0\n}\n");
    start_deathmatch();
    GameEntity* ada = join("Ada");
    set("enableclass", "1");
    // Classes were switched on after she joined, so the choice is written into her record and
    // takes effect at the respawn.
    ada->client->resp.hasjoined = true;
    ada->client->resp.classindex = 1;
    kill_and_respawn(ada);
    // Class 1 has no health, so she gets the 80 of class 0, but must not take over anything in
    // place of her own name.
    EXPECT_EQ(ada->health, 80);
    EXPECT_STREQ(ada->client->pers.playername, "Ada");
}

TEST_F(Roles, APlayerChangesSidesAtMostEveryFiveSecondsAndLosesItsScore)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    ada->client->resp.fragscore = 4;
    change_userinfo(ada, "\\spectator\\1");
    ASSERT_TRUE(run_until([&] { return is_spectator(ada); }));
    // Five seconds are 50 frames. The wish was made right after joining and is held back until
    // then, and the way back takes another 50.
    EXPECT_EQ(level.frame_number, 50);
    EXPECT_EQ(ada->client->resp.fragscore, 0);

    change_userinfo(ada, "\\spectator\\0");
    ASSERT_TRUE(run_until([&] { return ada->movetype == MOVE_WALK; }));
    EXPECT_EQ(level.frame_number, 100);
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(broadcasts(), "Ada entered the game\nAda has moved to the sidelines\nAda joined the game\n");
}

TEST_F(Roles, NoDetourTakesASpectatorPastThePassword)
{
    const std::string playing = "\\name\\Eve\\spectator\\0";
    // No password is offered, so each detour tries to get from spectating to playing with this
    // text alone.
    const std::function<void()> detours[] = {
        [&] { // before it begins
            server().change_userinfo(1, playing);
            server().begin(1);
        },
        [&] { // by waiting
            server().begin(1);
            server().change_userinfo(1, playing);
            // Outlasts two of the five-second waits between changes of side.
            run_seconds(11);
        },
        [&] { // over a change of map
            server().begin(1);
            server().change_userinfo(1, playing);
            execute("gamemap next");
        },
    };
    set("password", "secret");
    for (const auto& detour : detours) {
        start_deathmatch();
        // Connecting as a spectator succeeds without the secret, since that password guards only
        // playing.
        ASSERT_EQ(server().connect("\\name\\Eve\\spectator\\1").slot, 1);
        detour();
        EXPECT_TRUE(is_spectator(entity(1)));
        EXPECT_TRUE(contains(printed_to(entity(1)), "Password incorrect.\n"));
        // The refusal also resets the client's own setting, so that its user info agrees with the
        // role it keeps.
        EXPECT_EQ(stuffed_to(entity(1)), "spectator 1\n");
    }

    // Invalid user info is replaced by one that does not ask to spectate.
    start_deathmatch();
    // The semicolon makes the text invalid. The role asked for at connection has to survive the
    // replacement of the user info.
    server().begin(server().connect("\\name\\E;ve\\spectator\\1").slot);
    EXPECT_TRUE(is_spectator(entity(1)));
}

TEST_F(Roles, RespawningDoesNotTakeAPlayerPastTheSpectatorChecks)
{
    set("spectator_password", "watch");
    set("maxspectators", "1");
    for (const auto& [offer, answer] :
         {std::pair{"1", "Spectator password incorrect.\n"}, {"watch", "Server spectator limit is full."}}) {
        start_deathmatch();
        GameEntity* eve = join("Eve");
        change_userinfo(eve, std::string("\\spectator\\") + offer);
        // Dying and respawning comes at once, before the five-second wait could have handled the
        // wish.
        kill_and_respawn(eve);
        EXPECT_EQ(eve->movetype, MOVE_WALK);
        EXPECT_TRUE(contains(printed_to(eve), answer));
        EXPECT_EQ(stuffed_to(eve), "spectator 0\n");
    }
}

TEST_F(Roles, ASpectatorIsParkedOnceInEveryMode)
{
    set("ctf_autoflagspawn", "0");
    for (const char* mode : {"ctf", "enableclass"}) {
        set(mode, "1");
        start_deathmatch();
        const GameEntity* ada = join("Ada", "\\spectator\\1");
        // Long enough for two changes of side; parking her again would add a line to the
        // broadcasts.
        run_seconds(11);
        EXPECT_TRUE(is_spectator(ada)) << mode;
        EXPECT_EQ(broadcasts(), "Ada entered the game\n") << mode;
        set(mode, "0");
    }
}

TEST_F(Roles, TheJoinMenuAsksASpectatorForThePassword)
{
    set("enableclass", "1");
    set("password", "secret");
    start_deathmatch();
    GameEntity* ada = join("Ada", "\\spectator\\1");
    // Puts away any open menu first, so that the same keys reach the same entry on both calls.
    const auto choose_join_game = [&] {
        for (const char* key : {"putaway", "inven", "invnext", "invnext", "invuse"})
            command(ada, key);
    };
    choose_join_game();
    EXPECT_TRUE(is_spectator(ada));

    change_userinfo(ada, "\\password\\secret");
    choose_join_game();
    // The change of side may have to wait out the five seconds since the last one.
    run_seconds(6);
    EXPECT_EQ(ada->movetype, MOVE_WALK);
    // Records are not cleared in between: the refusal set the client back to 1 and the accepted
    // choice to 0.
    EXPECT_EQ(stuffed_to(ada), "spectator 1\nspectator 0\n");
}

} // namespace
