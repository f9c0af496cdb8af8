// The scanner and its three modes.
#include "tests/support/scene.h"

namespace {

struct Scanner : Scene {
    // Puts the scanner and its cells straight into the inventory, so a test fixes exactly how long
    // it can run.
    GameEntity* join_with_scanner(int cells)
    {
        GameEntity* ada = join("Ada");
        ada->client->pers.inventory[ITEMID_SCANNER] = 1;
        ada->client->pers.inventory[ITEMID_CELLS] = cells;
        return ada;
    }

    // What is drawn after the name of the mode.
    std::string blips(const GameEntity* player, const std::string& mode)
    {
        // The scanner draws every other frame, so two frames bring a drawing newer than the last
        // change.
        run_frames(2);
        const std::string head = "xv 80 yv 40 picn s xv 122 yv 30 string2 TYPE: xv 160 string " + mode + " ";
        const std::string layout = last_layout(player);
        // Handing back the unexpected layout makes a failed comparison show what was on the screen
        // instead.
        return layout.starts_with(head) ? layout.substr(head.size()) : "another layout: " + layout;
    }
};

TEST_F(Scanner, DrawsEightTimesACellAndThenGoesOff)
{
    for (const char* deathmatch : {"0", "1"}) {
        set("deathmatch", deathmatch);
        start();
        GameEntity* ada = join_with_scanner(3);
        command(ada, "use Scanner");
        run_frames(20);
        // A cell is paid at the first of its eight drawings. The ninth has taken the second cell,
        // so one is left whether ten or eleven were made.
        EXPECT_EQ(ada->client->pers.inventory[ITEMID_CELLS], 1) << "ten or eleven drawings";
        // Three cells give 24 drawings, which take 48 frames; 60 in all leave time for the scanner
        // to switch itself off.
        run_frames(40);

        std::size_t drawings = 0;
        // Other layouts may have been sent as well, so those that begin like the scanner's are
        // counted.
        for (const host::Message& message : messages_to(ada, MSG_LAYOUT))
            drawings += message.text(1).starts_with("xv 80 yv 40");
        EXPECT_EQ(drawings, 24U) << deathmatch;
        EXPECT_EQ(ada->client->ps.stats[STAT_LAYOUTFLAGS], 0);
        command(ada, "use Scanner");
        EXPECT_TRUE(contains(printed_to(ada), "No cells for Scanner.\n"));
    }
}

TEST_F(Scanner, ShowsOthersWithinRangeTurnedWithTheViewer)
{
    set("deathmatch", "1");
    // A block 40 units high for Bob, whose origin of 64.125 is the standing height of 24 above its
    // top.
    start("brush 380 -100 0  420 100 40");
    GameEntity* ada = join_with_scanner(50);
    GameEntity* bob = join_at("Bob", {400, 0, 64.125F});
    // Neither of these two may appear: Far is out of range at 800 units, and Eve is near but a
    // spectator.
    join_at("Far", {-800, 0, 24});
    join_at("Eve", {50, 50, 24}, "\\spectator\\1");
    command(ada, "use Scanner");

    // 400 units are 41.7 pixels from (158, 118); a higher dot is lifted by 5.
    EXPECT_EQ(blips(ada, "Life"), "xv 158 yv 71 picn c ");
    // Facing along y puts Bob on the right, at 158 + 41 = 199 across and 118 - 5 = 113 down. The
    // quad changes his dot from c to i.
    face(ada, {0, 90, 0});
    bob->client->quadend = 500;
    EXPECT_EQ(blips(ada, "Life"), "xv 199 yv 113 picn i ");
}

TEST_F(Scanner, ShowsItemsInItsSecondModeAndGoesOffAtTheThirdUse)
{
    start(R"({ classname item_health origin "0 200 24" }
             { classname item_invulnerability origin "-200 0 24" }
             { classname ammo_shells origin "200 0 24" }
             { classname item_quad origin "-200 100 24" })");
    GameEntity* ada = join_with_scanner(50);
    command(ada, "use Scanner");
    EXPECT_EQ(blips(ada, "Life"), "");
    command(ada, "use Scanner");

    // 200 units are 20.83 pixels. Across, the fraction is dropped before the centre is added, so that a
    // thing to the left is as far from it as one to the right; the quad is (20.83, -10.42) from the centre.
    EXPECT_EQ(blips(ada, "Items"), "xv 138 yv 118 picn m xv 158 yv 138 picn d xv 158 yv 97 picn a "
                                   "xv 148 yv 138 picn g ");
    // Without flags in the game there is no third mode, so this use switches the scanner off and
    // clears its layout.
    command(ada, "use Scanner");
    run_frames();
    EXPECT_EQ(last_layout(ada), "");
    EXPECT_EQ(count_sounds("misc/comp_up.wav"), 2);
}

TEST_F(Scanner, ShowsFlagsAndTheirCarriersInItsThirdMode)
{
    set("deathmatch", "1");
    set("ctf", "1");
    set("dmflags", std::to_string(0x80000)); // no techs
    start(R"({ classname item_flag_team1 origin "200 0 24" }
             { classname item_flag_team2 origin "-1500 0 24" }
             { classname info_player_deathmatch origin "0 1500 24" })");
    GameEntity* ada = join("Ada");
    GameEntity* bob = join("Bob");
    // Joining a team can move a player, so each one is placed after the command.
    command(ada, "team red");
    place(ada, {0, 0, 24});
    command(bob, "team red");
    place(bob, {-200, 0, 24});
    // Bob stands behind Ada with the blue flag, whose own entity lies 1500 units away, out of
    // range. His mark is therefore the carrier's, not the item's.
    bob->client->pers.inventory[ITEMID_BLUE_FLAG] = 1;
    ada->client->pers.inventory[ITEMID_SCANNER] = 1;
    ada->client->pers.inventory[ITEMID_CELLS] = 9;
    for (int use = 0; use < 3; ++use)
        command(ada, "use Scanner");
    // A flag's picture is drawn 2 pixels left of and above its dot: Bob's dot is at (158, 138)
    // with the picture at (156, 136), and the red flag ahead has them at (158, 97) and (156, 95).
    EXPECT_EQ(blips(ada, "Ctf"),
              "xv 156 yv 136 picn y xv 158 yv 138 picn d xv 156 yv 95 picn z xv 158 yv 97 picn d ");
}

TEST_F(Scanner, GivesWayToOtherScreens)
{
    set("deathmatch", "1");
    start();
    GameEntity* ada = join_with_scanner(50);
    // Every turn switches the scanner on again, the second one while the scoreboard from the turn
    // before may still be open.
    for (const char* line : {"score", "inven", "putaway"}) {
        command(ada, "use Scanner");
        // Proves that the scanner was on the screen, without which the cleared flags below would
        // mean nothing.
        ASSERT_EQ(blips(ada, "Life"), "");
        command(ada, line);
        run_frames();
        EXPECT_EQ(ada->client->pers.scannerflags, 0U) << line;
    }
}

} // namespace
