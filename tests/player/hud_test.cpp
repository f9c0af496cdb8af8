// The status bar's slots, the ammunition panel, the timer, the scoreboard, the help icon and the
// intermission.
#include "game/player/intermission.h"
#include "tests/support/scene.h"

namespace {

struct Hud : Scene {
    static int stat(const GameEntity* player, int slot) { return player->client->ps.stats[slot]; }
    // An icon slot holds an image index. Resolving it to a name keeps the tests independent of the
    // order in which images are registered.
    std::string picture(const GameEntity* player, int slot) const { return image_name(stat(player, slot)); }
};

TEST_F(Hud, TheAmmunitionPanelMarksBothKindsThatTheWeaponSpends)
{
    start();
    GameEntity* ada = join("Ada");
    // The weapon spends cells and grenades together, so each gets an amount of its own, 41 and 7,
    // to tell the two slots apart.
    for (const char* line : {"give all", "give cells 41", "give grenades 7", "use BFG Grenades"})
        command(ada, line);
    // Gives the weapon change time to finish before the marks are read.
    run_seconds(2);
    EXPECT_EQ(stat(ada, 23), 41);
    EXPECT_EQ(stat(ada, 29), 7);
    EXPECT_EQ(picture(ada, 24), "vorn3");
    EXPECT_EQ(picture(ada, 25), "vorn6");

    // The command, then the switches of the compact and of the ammunition panel.
    const std::tuple<const char*, int, int> steps[] = {{"hud", 1, 0},   {"hud", 0, 0},    {"hud", 0, 1},
                                                       {"hud 2", 0, 0}, {"hud -7", 0, 1}, {"noclip", 0, 0}};
    // The rows run on one player, each from the state the last one left. A bare "hud" goes round
    // from compact to neither to the panel; "hud 2" picks neither directly, and "hud -7" ends at
    // the panel. The panel is thus switched on when noclip hides it.
    for (const auto& [line, compact, panel] : steps) {
        command(ada, line);
        run_frames();
        EXPECT_EQ(stat(ada, 30), compact) << line;
        EXPECT_EQ(stat(ada, 31), panel) << line;
    }
}

TEST_F(Hud, TheAmmunitionPanelGivesWayToTheTeamScoreboard)
{
    set("deathmatch", "1");
    set("ctf", "1");
    // The flags lie 1500 units to either side of the start, so Ada does not touch one by joining.
    start(R"({ classname item_flag_team1 origin "1500 0 24" }
             { classname item_flag_team2 origin "-1500 0 24" }
             { classname info_player_deathmatch origin "0 0 24" })");
    GameEntity* ada = join("Ada");
    command(ada, "team red");
    ada->client->pers.inventory[ITEMID_ROCKETS] = 9;
    run_frames();
    // The first "score" opens the board and switches the panel off; the second, below, closes it
    // and brings the panel and its 9 rockets back.
    command(ada, "score");
    run_frames();
    EXPECT_EQ(stat(ada, STAT_REDCAPS), 0);
    EXPECT_EQ(stat(ada, STAT_AMMOPANEL), 0);

    command(ada, "score");
    run_frames();
    EXPECT_EQ(stat(ada, STAT_ROCKETS), 9);
    EXPECT_EQ(stat(ada, STAT_AMMOPANEL), 1);
}

TEST_F(Hud, PowerArmorTakesTurnsWithBodyArmorAndGoesOffWithoutCells)
{
    start();
    GameEntity* ada = join("Ada");
    for (const char* line : {"give armor", "give cells 30", "give Power Shield", "use Power Shield"})
        command(ada, line);
    // The armour shown changes between frames 7 and 8, from the body armour's 200 to the shield's
    // 30 cells. Any frame run earlier would shift both checks.
    run_frames(5); // to frame 7
    EXPECT_EQ(stat(ada, STAT_ARMORVALUE), 200);
    run_frames();
    EXPECT_EQ(picture(ada, STAT_ARMORPIC), "i_powershield");
    EXPECT_EQ(stat(ada, STAT_ARMORVALUE), 30);

    // With no cells the shield switches itself off, with a sound, and its turn in the display
    // falls to the body armour.
    command(ada, "give cells 0");
    run_frames(2);
    EXPECT_EQ(stat(ada, STAT_ARMORVALUE), 200);
    EXPECT_EQ(count_sounds("misc/power2.wav"), 1);
}

TEST_F(Hud, TheTimerShowsTheFirstRunningPowerup)
{
    start();
    GameEntity* ada = join("Ada");
    // These are frame numbers, not durations. The breather is set before the suit and lasts
    // longer, to show that neither decides which one is displayed.
    ada->client->quadend = 10;
    ada->client->breatherend = 300;
    ada->client->enviroend = 59;
    run_frames();
    EXPECT_EQ(picture(ada, STAT_TIMERPIC), "p_quad");
    // Play starts at frame 2, so eight frames in all reach frame 10, where the quad has run out.
    // The suit has 49 frames left, 4.9 seconds, shown as 4.
    run_frames(7);
    EXPECT_EQ(picture(ada, STAT_TIMERPIC), "p_envirosuit");
    EXPECT_EQ(stat(ada, STAT_TIMERVALUE), 4);
}

TEST_F(Hud, AChasingSpectatorSeesTheChasedPlayersSlots)
{
    set("deathmatch", "1");
    start();
    GameEntity* eve = join("Eve", "\\spectator\\1");
    GameEntity* ada = join("Ada");
    ada->health = 63;
    // Upward movement makes the free spectator pick a player to chase, here Ada, the one
    // candidate.
    controls(eve).upmove = 400;
    run_frames();
    EXPECT_EQ(stat(eve, STAT_HEALTHVALUE), 63);
    EXPECT_EQ(stat(eve, STAT_SPECTATING), 1);
    EXPECT_EQ(stat(eve, STAT_CHASENAME), 1313);
}

TEST_F(Hud, TheScoreboardListsTheBestTwelveAndNoSpectator)
{
    set("deathmatch", "1");
    set("maxclients", "16");
    start();
    // Eve takes client 0 and would lead with 99 points if spectators were listed.
    join("Eve", "\\spectator\\1")->client->resp.fragscore = 99;
    for (int number = 1; number <= 13; ++number)
        join("p" + std::to_string(number));
    // With Eve as entity 1, p1 is entity 2 and client 1, and p13 is entity 14 and client 13. An
    // entity number is one above its client number.
    GameEntity* viewer = entity(2);
    viewer->enemy = entity(14);
    viewer->enemy->client->resp.fragscore = 5;
    viewer->enemy->client->ping = 80;

    command(viewer, "score");
    // A row gives x, y, client, score, ping and minutes. The leader p13 is the viewer's enemy and
    // gets tag2, and the viewer's own row gets tag1. Players with equal scores follow in the order
    // they joined.
    EXPECT_TRUE(last_layout(viewer).starts_with("xv 32 yv 32 picn tag2 client 0 32 13 5 80 0 "
                                                "xv 32 yv 64 picn tag1 client 0 64 1 0 0 0 client 0 96 2 0 "))
        << last_layout(viewer);
    // Twelve rows fill two columns of six, the last at y = 32 + 5 * 32 = 192. After p13 come
    // clients 1 to 11, so client 12 is the one left out.
    EXPECT_TRUE(last_layout(viewer).ends_with("client 160 192 11 0 0 0 "));
    run_frames();
    EXPECT_EQ(stat(viewer, STAT_LAYOUTFLAGS), 1);
    // In a deathmatch this command closes the open scoreboard.
    command(viewer, "help");
    run_frames();
    EXPECT_EQ(stat(viewer, STAT_LAYOUTFLAGS), 0);
}

TEST_F(Hud, TheHelpIconBlinksUntilTheHelpComputerIsRead)
{
    set("skill", "2");
    // The message holds a %s that must reach the layout as it stands, not be read as a format. The
    // target_secret provides the 0/1 in the count of secrets.
    start(R"({ classname worldspawn message "The %s Pit" }
             { classname target_secret targetname s })");
    GameEntity* ada = join("Ada");
    ada->client->pers.helpbeeps = 1;
    // The icon is dark at frame 7 and lit at frame 8, so no frame may be added before this.
    run_frames(5); // to frame 7
    EXPECT_EQ(picture(ada, STAT_HELPPIC), "");
    run_frames();
    EXPECT_EQ(picture(ada, STAT_HELPPIC), "i_help");

    command(ada, "help");
    EXPECT_TRUE(contains(last_layout(ada), "string2 \"hard\" xv 0 yv 24 cstring2 \"The %s Pit\" "));
    EXPECT_TRUE(contains(last_layout(ada), "\"  0/  0     0/0       0/1\" "));
    run_frames();
    EXPECT_EQ(picture(ada, STAT_HELPPIC), "");
    command(ada, "help");
    EXPECT_FALSE(ada->client->helpopen);
}

using IntermissionView = Scene;

TEST_F(IntermissionView, AtTheEndOfAUnitTakesTheKeysAndWaitsForAButton)
{
    set("coop", "1");
    // The asterisk before the map's name marks the end of a unit; the next test leaves it out and
    // gets no intermission.
    start(R"({ classname info_player_intermission origin "100 200 300" angles "10 20 0" }
             { classname info_player_start origin "0 0 24" }
             { classname target_changelevel map *next })");
    GameEntity* ada = join("Ada");
    ada->client->pers.inventory[ITEMID_RED_KEY] = 1;
    ada->client->pers.inventory[ITEMID_SHELLS] = 5;
    ada->client->quadend = 500;
    BeginIntermission(find("target_changelevel"));
    // One second more than the five for which a button is ignored. No button is down yet, so the
    // view stays.
    run_seconds(6);

    // The movement state holds positions in eighths of a unit: 100, 200 and 300 become 800, 1600
    // and 2400.
    EXPECT_EQ(ada->client->ps.pmove.origin, (PackedVec3{800, 1600, 2400}));
    EXPECT_EQ(ada->client->ps.viewangles, (Vec3{10, 20, 0}));
    EXPECT_EQ(ada->s.modelindex, 0);
    EXPECT_EQ(ada->client->quadend, 0);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_RED_KEY], 0);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_SHELLS], 5);
    EXPECT_TRUE(contains(last_layout(ada), "client 0 32 0 "));

    clear_records();
    // Of the three, the chat line alone may have an effect; "kill" must not work during the
    // intermission.
    for (const char* line : {"hello", "kill", "say bye"})
        command(ada, line);
    EXPECT_EQ(printed_to(ada), "Ada: bye\n");

    controls(ada).buttons = BUTTON_ATTACK | BUTTON_ANY;
    EXPECT_TRUE(run_until([&] { return map_name() == "next"; }, 1));
}

TEST_F(IntermissionView, IsSkippedWithinAUnit)
{
    start("{ classname target_changelevel map next }");
    GameEntity* ada = join("Ada");
    BeginIntermission(find("target_changelevel"));
    // Ada still has a model, so the move to the intermission view did not take place.
    EXPECT_EQ(ada->s.modelindex, MODELINDEX_PLAYER);
    run_frames(2);
    EXPECT_EQ(map_name(), "next");
}

TEST_F(IntermissionView, RespawnsTheDeadFirst)
{
    set("deathmatch", "1");
    start(R"({ classname info_player_deathmatch origin "64 0 24" }
             { classname target_changelevel map next })");
    GameEntity* ada = join("Ada");
    run_seconds(6);
    command(ada, "kill");
    BeginIntermission(find("target_changelevel"));
    // Checked straight after the call: Ada is alive again before a frame has run. With no
    // intermission spot on the map, the view falls back to the deathmatch start.
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(ada->s.origin, (Vec3{64, 0, 24}));
    EXPECT_EQ(ada->client->ps.pmove.pm_type, PMTYPE_FROZEN);
}

TEST_F(IntermissionView, SurvivesALivingPlayerWithoutHealth)
{
    set("deathmatch", "1");
    // Written before the start, so that Ada joins with the class's health of 0: alive, yet looking
    // dead to a test of health alone.
    write_file("default.class", "{\nhealth 0\n}\n");
    start("{ classname target_changelevel map next }");
    join("Ada");
    BeginIntermission(find("target_changelevel"));
    // fatal_error() gives back the message of an error raised inside the call; an empty one means
    // that the frames ran through.
    EXPECT_EQ(fatal_error([&] { run_frames(2); }), "");
}

} // namespace
