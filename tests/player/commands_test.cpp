// What players type: refusals, dropping, cheats, the inventory and weapon keys, kill, gestures, player lists
// and chat.
#include "game/items/table.h"
#include "game/player/commands.h"
#include "game/player/teams.h"
#include "tests/support/scene.h"

#include <algorithm>
#include <random>

namespace {

struct PlayerCommands : Scene {
    // The records are emptied first, so the result is what this one line printed and nothing
    // earlier. They are emptied for everybody, so a test can afterwards also ask what another
    // player was told by the same line.
    std::string answer(GameEntity* player, std::string_view line)
    {
        clear_records();
        command(player, line);
        return printed_to(player);
    }

    // The lines run one after the other in the same game, so the order of the cases matters: each
    // one finds the inventory, selection and switches as the one before left them.
    void expect_answers(GameEntity* player, std::initializer_list<std::pair<std::string, std::string>> cases)
    {
        for (const auto& [line, expected] : cases)
            EXPECT_EQ(answer(player, line), expected) << line;
    }

    // A weapon is in hand only after the old one has gone down, so three seconds pass before the
    // name is read.
    std::string weapon_after(GameEntity* player, std::string_view line)
    {
        command(player, line);
        run_seconds(3);
        return player->client->pers.weapon->display_name;
    }

    // A reference is returned, so that tests can put items straight into the inventory without
    // picking them up or needing cheats.
    static int& held(GameEntity* player, ItemId item) { return player->client->pers.inventory[item]; }
};

TEST_F(PlayerCommands, RefusalsSayWhy)
{
    start();
    GameEntity* ada = join("Ada");
    const std::string initial = "Blaster is your initial weapon.\nYou can't drop it.\n";
    // The first invdrop finds the blaster selected and is refused like drop Blaster. Ada holds no
    // powerup, so invnextp then clears the selection, and this is why the last two lines have no
    // item to work on. The item %n must come back in the message as typed, not be taken for a
    // format.
    expect_answers(ada, {{"use", "Use what?\n"},
                         {"USE %n", "unknown item: %n\n"},
                         {"use shells", "Item is not usable.\n"},
                         {"use railgun", "Out of item: railgun\n"},
                         {"drop", "Drop what?\n"},
                         {"drop TECH", "You don't have any Tech\n"},
                         {"drop Blaster", initial},
                         {"invdrop", initial},
                         {"drop Body Armor", "Item is not dropable.\n"},
                         {"drop shells", "Out of item: shells\n"},
                         {"give", "Give what?\n"},
                         {"give cake", "unknown item\n"},
                         {"cycle", "Cycle around what weapons?\n"},
                         {"invnextp", ""},
                         {"invuse", "No item to use.\n"},
                         {"invdrop", "No item to drop.\n"}});
}

TEST_F(PlayerCommands, BothWaysOfDroppingObeyTheServer)
{
    start();
    GameEntity* ada = join("Ada");
    command(ada, "give Quad Damage");
    set("dropitems", "0");
    // Both commands must say something when they refuse, and the quad must stay with the player.
    // That it did is shown further on, where the same item is dropped once the server allows it.
    EXPECT_NE(answer(ada, "drop Quad Damage"), "");
    EXPECT_NE(answer(ada, "invdrop"), "");
    EXPECT_EQ(count("item_quad"), 0);

    set("dropitems", "1");
    command(ada, "invdrop");
    EXPECT_EQ(count("item_quad"), 1);
}

TEST_F(PlayerCommands, CheatsFillTheInventory)
{
    start();
    GameEntity* ada = join("Ada");
    // Ammunition adds up: 20 shells and then a give without a number, worth 10 more, make 30.
    // Health is set to the number given, even above the usual 100.
    for (const char* line : {"give shells 20", "give shells", "give health 250"})
        command(ada, line);
    EXPECT_EQ(held(ada, ITEMID_SHELLS), 30);
    EXPECT_EQ(ada->health, 250);

    // Giving everything sets health back to 100, down from 250. It fills the ammunition and hands
    // out keys and powerups, but leaves out flags and techs, which are 0 in the list below.
    command(ada, "give ALL");
    EXPECT_EQ(ada->health, 100);
    const std::pair<ItemId, int> counts[] = {
        {ITEMID_SHELLS, 100},  {ITEMID_NUKE, 1},    {ITEMID_BODY_ARMOR, 200}, {ITEMID_POWER_SCREEN, 1},
        {ITEMID_JETPACK, 800}, {ITEMID_RED_KEY, 1}, {ITEMID_RED_FLAG, 0},     {ITEMID_AUTODOC, 0}};
    for (const auto& [item, expected] : counts)
        EXPECT_EQ(held(ada, item), expected) << item_def(item)->display_name;
    EXPECT_EQ(count("item_power_shield"), 0);
}

TEST_F(PlayerCommands, CheatsNeedTheServersLeaveAndGiveNoForbiddenItem)
{
    set("deathmatch", "1");
    set("dmflags", "2"); // no powerups
    start();
    GameEntity* ada = join("Ada");
    // In deathmatch the four cheats are refused while the cheats setting is off; outside it, other
    // tests here use give without that setting.
    for (const char* line : {"god", "notarget", "noclip", "give all"})
        EXPECT_EQ(answer(ada, line),
                  "You must run the server with '+set cheats 1' to enable this command.\n");

    set("cheats", "1");
    // A second god switches the mode off again. The forbidden quad is refused without a word, so
    // the count below is what shows that nothing was given.
    expect_answers(ada, {{"god", "godmode ON\n"}, {"god", "godmode OFF\n"}, {"give Quad Damage", ""}});
    EXPECT_EQ(held(ada, ITEMID_QUAD_DAMAGE), 0);
    // Every item from index 1 up is asked for by its own name, and a frame is run afterwards.
    // Nothing is compared; the game only has to get through it.
    for (int index = 1; index < ITEM_COUNT; ++index)
        command(ada, std::string("give ") + GetItemByIndex(index)->display_name);
    run_frames();
}

TEST_F(PlayerCommands, TheSelectionGoesRoundTheUsableItemsOfAKind)
{
    start();
    GameEntity* ada = join("Ada");
    held(ada, ITEMID_RAILGUN) = held(ada, ITEMID_SHELLS) = held(ada, ITEMID_QUAD_DAMAGE) = 1;
    // From the blaster the selection goes to the railgun, the quad and round to the blaster,
    // passing over the shells, which cannot be used. The w and p forms keep to weapons and to
    // powerups. Using the only quad moves the selection on to the blaster; with no powerup left,
    // invnextp clears it, and invprev from there finds the railgun.
    const std::pair<const char*, int> steps[] = {
        {"invnext", ITEMID_RAILGUN},  {"invnext", ITEMID_QUAD_DAMAGE},  {"invnext", ITEMID_BLASTER},
        {"invprevw", ITEMID_RAILGUN}, {"invprevp", ITEMID_QUAD_DAMAGE}, {"invuse", ITEMID_BLASTER},
        {"invnextp", NO_SELECTION},   {"invprev", ITEMID_RAILGUN}};
    for (const auto& [line, selected] : steps) {
        command(ada, line);
        EXPECT_EQ(ada->client->pers.selecteditem, selected) << line;
    }

    command(ada, "inven");
    // One value comes before the counts, so the count of an item is found at 1 plus its number.
    // The 257 values are that one and 256 counts, sent whatever the player holds.
    const host::Message inventory = messages_to(ada, MSG_INVENTORY).at(0);
    EXPECT_EQ(inventory.values.size(), 257U);
    EXPECT_EQ(inventory.int16(1 + ITEMID_SHELLS), 1);
}

TEST_F(PlayerCommands, WeaponKeysPassOverWhatCannotFire)
{
    start();
    GameEntity* ada = join("Ada");
    held(ada, ITEMID_SHOTGUN) = held(ada, ITEMID_MACHINEGUN) = held(ada, ITEMID_RAILGUN) = 1;
    // There are shells and slugs but no bullets, so the machinegun is the one weapon held that
    // cannot fire. The next weapon after the shotgun is therefore the railgun.
    held(ada, ITEMID_SHELLS) = held(ada, ITEMID_SLUGS) = held(ada, ITEMID_QUAD_DAMAGE) = 5;
    EXPECT_EQ(weapon_after(ada, "weapnext"), "Shotgun");
    EXPECT_EQ(weapon_after(ada, "weapnext"), "Railgun");
    EXPECT_EQ(weapon_after(ada, "weapprev"), "Shotgun");
    EXPECT_EQ(weapon_after(ada, "weaplast"), "Railgun");

    // The railgun in hand is not in this list, so the search begins at its start; the machinegun
    // has no bullets, and the shotgun is taken.
    EXPECT_EQ(weapon_after(ada, "cycle {Machinegun} {Shotgun} {Blaster}"), "Shotgun");
    // Text between the braces is passed over, and so is a name that is no item. From the shotgun
    // the search goes on to the blaster and, in the next line, from the blaster at the end round
    // to the railgun.
    EXPECT_EQ(weapon_after(ada, "cycle {Railgun} or {Shotgun}{cake}{Blaster}"), "Blaster");
    EXPECT_EQ(weapon_after(ada, "cycle {Railgun} {Shotgun} {Blaster}"), "Railgun");
    // The search starts after the railgun in hand and goes round, so the machinegun and the quad
    // are reported before the nuke. The stray brace, the overlong name and the Shotgun without a
    // closing brace add no message, and the shotgun is not chosen although it could fire.
    EXPECT_EQ(
        answer(ada,
               "cycle {Nuke} {Railgun} {Machinegun} {Quad Damage} }{" + std::string(400, 'x') + "} {Shotgun"),
        "No Bullets for Machinegun.\nQuad Damage is not a weapon!\nOut of weapon: Nuke\nNo weapon changed\n");
}

TEST_F(PlayerCommands, KillWaitsFiveSecondsAndKillsOnlyOnce)
{
    set("deathmatch", "1");
    start();
    GameEntity* ada = join("Ada");
    run_seconds(3);
    // Three seconds after joining is too early, so nothing happens. Three more make six, which is
    // past the wait.
    command(ada, "kill");
    EXPECT_EQ(ada->health, 100);

    run_seconds(3);
    // The kill has to work in spite of god mode, and it costs the player a frag.
    ada->flags |= ENTFLAG_GODMODE;
    command(ada, "kill");
    EXPECT_EQ(ada->health, -41);
    EXPECT_EQ(ada->client->resp.fragscore, -1);
    // Seven more seconds go past the wait again, so it is not the delay that stops the second kill
    // but the player being dead. One death sound in all shows that the corpse did not die again.
    run_seconds(7);
    command(ada, "kill");
    EXPECT_EQ(count_sounds("misc/udeath.wav"), 1);
}

TEST_F(PlayerCommands, NoclipLeavesTheDeadAndSpectatorsAlone)
{
    set("deathmatch", "1");
    set("cheats", "1");
    start();
    GameEntity* ada = join("Ada");
    // Six seconds are needed for the kill further down, which is refused during the first five.
    run_seconds(6);
    expect_answers(ada, {{"noclip", "noclip ON\n"}, {"noclip", "noclip OFF\n"}});
    command(ada, "kill");
    EXPECT_EQ(answer(ada, "noclip"), "");
    // A spectator gets no answer at all, the same as the dead player above, rather than a message
    // that noclip is on.
    EXPECT_EQ(answer(join("Eve", "\\spectator\\1"), "noclip"), "");
}

// With health again a corpse could take a flag or a tech, which its respawn would then wipe out.
TEST_F(PlayerCommands, GivingHealthLeavesTheDeadDead)
{
    set("deathmatch", "1");
    set("cheats", "1");
    start(R"({ classname info_player_deathmatch origin "0 0 24" }
             { classname item_quad origin "300 0 24" })");
    GameEntity* ada = join("Ada");
    run_seconds(6);
    command(ada, "kill");
    // All three forms are tried, since each could raise the health: by a default amount, to a
    // number, or as part of everything.
    for (const char* line : {"give health", "give health 50", "give all"})
        command(ada, line);
    EXPECT_EQ(ada->health, -41);
    // The corpse is put right on the quad. An item that has been taken is hidden from the clients,
    // so the missing flag shows that it still lies there.
    place(ada, {300, 0, STANDING_Z});
    run_frames(2);
    EXPECT_FALSE(find("item_quad")->svflags & SVFLAG_NOCLIENT); // not taken
}

TEST_F(PlayerCommands, ThoseWhoDoNotPlayCannotUseDropOrKill)
{
    set("deathmatch", "1");
    // Two kinds of player are not in the game: a spectator, and one who with classes enabled has
    // connected but not yet chosen Join Game.
    for (const bool waiting : {false, true}) {
        set("enableclass", waiting ? "1" : "0");
        start();
        GameEntity* eve = join("Eve", waiting ? "" : "\\spectator\\1");
        // The menu is put away, as invuse would otherwise choose a row of it. The quad is then
        // placed in the inventory and selected, so that no command is refused merely for want of
        // an item.
        command(eve, "putaway");
        held(eve, ITEMID_QUAD_DAMAGE) = 1;
        eve->client->pers.selecteditem = ITEMID_QUAD_DAMAGE;
        // This goes past the five seconds that kill asks for, so the refusal is due to the player
        // not being in the game.
        run_seconds(6);
        for (const char* line : {"use Quad Damage", "invuse", "drop Quad Damage", "invdrop", "kill", "hook"})
            EXPECT_EQ(answer(eve, line), "") << line;
        EXPECT_EQ(held(eve, ITEMID_QUAD_DAMAGE), 1);
        EXPECT_EQ(eve->health, 100);
        EXPECT_EQ(eve->client->grapple, nullptr);
    }
}

TEST_F(PlayerCommands, FromASlotNotInUseAreIgnored)
{
    set("deathmatch", "1");
    start();
    GameEntity* ada = join("Ada");
    GameEntity* bob = join("Bob");
    leave(bob);
    // The words of this line are still there to be read when ClientCommand is called directly
    // below. A slot that was not ignored would say boo again, and the records, emptied in between,
    // would show it.
    command(ada, "say boo");
    clear_records();
    ClientCommand(bob);
    ClientCommand(entity(0));
    EXPECT_TRUE(records().prints.empty());
}

TEST_F(PlayerCommands, GesturesNeedAStandingPlayer)
{
    start();
    GameEntity* ada = join("Ada");
    run_frames(10);
    // A number outside the list, like -1, falls to the last gesture, point.
    expect_answers(ada, {{"wave", "flipoff\n"}, {"wave -1", "point\n"}, {"wave 2", "taunt\n"}});
    EXPECT_EQ(ada->s.frame, 94);
    EXPECT_EQ(ada->client->animlast, 111);
    // A negative upmove makes the player crouch, and two frames let it take effect. The same line
    // that gave a taunt before is then not answered.
    controls(ada).upmove = -400;
    run_frames(2);
    EXPECT_EQ(answer(ada, "wave 2"), "");
}

TEST_F(PlayerCommands, ListThePlayers)
{
    set("deathmatch", "1");
    start();
    GameEntity* ada = join("Ada");
    // The minute before the others come sets Ada's time apart: with the five seconds below she has
    // 01:05 and they have 00:05.
    run_seconds(60);
    join("Bob")->client->resp.fragscore = 12;
    join("Eve", "\\spectator\\1")->client->ping = 250;
    run_seconds(5);
    // The first list goes by score, so Bob with 12 comes first, and its total counts the spectator
    // as well. The second keeps the order of joining and shows time, ping and score, so Eve's 250
    // stands before her 0.
    expect_answers(
        ada, {{"players", " 12 Bob\n  0 Ada\n  0 Eve\n\n3 players\n"},
              {"playerlist", "01:05    0   0 Ada\n00:05    0  12 Bob\n00:05  250   0 Eve (spectator)\n"}});
}

TEST_F(PlayerCommands, ListThePlayersWhoCameBackToALevel)
{
    const std::string spots = R"({ classname info_player_start origin "0 0 24" }
                                 { classname info_player_coop origin "0 200 24" })";
    set("coop", "1");
    set("maxclients", "4");
    // With saves enabled a level that is left can be returned to. The second of the three changes
    // goes back to the level started in, the others to new ones, and both players have to be
    // listed each time.
    enable_saves();
    add_map("other", spots);
    add_map("next", spots);
    start(spots);
    join("Ada");
    join("Bob");
    for (const char* map : {"other", "test", "next"}) {
        execute(std::string("gamemap ") + map);
        run_frames(2);
        EXPECT_EQ(answer(entity(1), "players"), "  0 Ada\n  0 Bob\n\n2 players\n") << map;
    }
}

TEST_F(PlayerCommands, LongListsOfPlayersAreCut)
{
    set("deathmatch", "1");
    set("maxclients", "64");
    start();
    // The players stand 50 units apart, from -1600 to 1550, so that no two of them come in at the
    // same spot.
    for (int number = 0; number < 64; ++number)
        join_at("FifteenLetters.", {-1600.0F + 50 * static_cast<float>(number), 0, 24});
    // 59 lines of 20 characters, and 43 of 31.
    EXPECT_EQ(answer(entity(1), "players").substr(std::size_t{59} * 20), "...\n\n64 players\n");
    // A line of the first list is 4 characters, the 15 of the name and the line break; one of the
    // second has 15 in front of the name instead of 4. Taking the text from the end of the last
    // full line shows that the lists are cut between lines, and that the first still gives the
    // total of 64.
    EXPECT_EQ(answer(entity(1), "playerlist").substr(std::size_t{43} * 31), "And more...\n");
}

TEST_F(PlayerCommands, InAnyOrderAndAnyModeNeverBreakTheServer)
{
    // Some lines stand here more than once, so that they are drawn more often. The numbers are at
    // or beyond the ends of an int, and the braces and quotes are left unbalanced on purpose.
    const std::vector<std::string> lines = {"invuse",
                                            "invuse",
                                            "invuse",
                                            "invnext",
                                            "invnext",
                                            "invprev",
                                            "inven",
                                            "invdrop",
                                            "putaway",
                                            "score",
                                            "help",
                                            "kill",
                                            "noclip",
                                            "give all",
                                            "give cells 2147483647",
                                            "give health -2147483648",
                                            "give health 2147483647",
                                            "give Red Flag",
                                            "give AutoDoc",
                                            "use Scanner",
                                            "use Jetpack",
                                            "use Flashlight",
                                            "drop tech",
                                            "drop cells",
                                            "weapnext",
                                            "weaplast",
                                            "cycle {}{",
                                            "wave 99999999999",
                                            "hud",
                                            "chasecam",
                                            "cam_maxdistance 1e99",
                                            "team red",
                                            "team blue",
                                            "id",
                                            "hook",
                                            "unhook",
                                            "bindkeys",
                                            "myclass",
                                            "kadrel",
                                            "players",
                                            "\""};
    const std::vector<std::string> modes[] = {
        {}, {"coop", "enableclass"}, {"deathmatch", "enableclass"}, {"deathmatch", "ctf", "enableclass"}};
    // One class is empty; the other has a name with a lone quote and a %n, which would do harm
    // wherever a name was used as a format.
    write_file("default.class", "{\n}\n{\nname \"%n\ninitial_weapon weapon_guided\nitem_quad 2\n}\n");
    set("cheats", "1");
    lift_asset_limit();

    // The generator starts from its default seed and is used with a plain remainder, so each run
    // draws the same commands and a failure comes back at the same step.
    std::minstd_rand dice;
    for (const auto& mode : modes) {
        // Every one of the four settings is written for every mode, on or off, because the ones
        // from the mode before would otherwise stay on.
        for (const char* name : {"coop", "deathmatch", "ctf", "enableclass"})
            set(name, std::ranges::count(mode, name) ? "1" : "0");
        start(R"({ classname info_player_start origin "0 0 24" }
                 { classname info_player_deathmatch origin "900 0 24" }
                 { classname info_player_deathmatch origin "0 900 24" }
                 { classname info_player_deathmatch origin "-900 0 24" })");
        std::vector<GameEntity*> players{join("Ada")};
        // The first mode is the game for one player, so only Ada is in it. The others add a
        // spectator, whose commands take other paths.
        if (!mode.empty())
            players.push_back(join("Eve", "\\spectator\\1"));

        for (int step = 0; step < 1500; ++step) {
            GameEntity* player = players[dice() % players.size()];
            const std::string& line = lines[dice() % lines.size()];
            // A fatal error of the game is caught and returned as text. An empty text means that
            // the command went through; otherwise the test stops there and names the line.
            ASSERT_EQ(fatal_error([&] { command(player, line); }), "") << line;
            hold_attack(player, step % 7 == 0);
            // The comparison gives 1 or 0, so one frame is run at every third step and none at the
            // others. Several commands thus fall into the same frame, which tries orders that a
            // pause after each would hide.
            run_frames(step % 3 == 0);
            clear_records();
        }
    }
}

using Chat = PlayerCommands;

// A whole line of chat is cut to 150 characters: "Ada: " takes 5 and leaves 145 of the 600. Words
// that are no command are said as they stand. Flood protection is off, as this many lines at once
// would set it off.
TEST_F(Chat, IsUnquotedAndCut)
{
    set("flood_msgs", "0");
    start();
    expect_answers(join("Ada"),
                   {{"say", ""},
                    {"say \"100%s sure\"", "Ada: 100%s sure\n"},
                    {"say \"", "Ada: \n"},
                    {"good game all", "Ada: good game all\n"},
                    {"say_team hi", "Ada: hi\n"},
                    {"say " + std::string(600, 'a') + " b", "Ada: " + std::string(145, 'a') + "\n"}});
}

// Nobody can pass a line of chat off as a line of the game's own.
TEST_F(Chat, ALineBreakIsHeardAsABlank)
{
    set("flood_msgs", "0");
    start();
    GameEntity* ada = join("Ada");
    const GameEntity* bob = join("Bob");
    // Each line break character becomes one blank, so the pair in the second case leaves two. The
    // third is not typed as say at all, but an unknown command is spoken too and has to be treated
    // alike.
    for (const auto& [line, heard] :
         {std::pair{"say hi\nBob died.", "Ada: hi Bob died.\n"},
          {"say_team \"a\r\nb\"", "Ada: a  b\n"},
          {"gg all:\rServer is going down\n", "Ada: gg all: Server is going down\n"}}) {
        clear_records();
        command(ada, line);
        EXPECT_EQ(printed_to(bob), heard) << line;
    }
}

TEST_F(Chat, ForTheTeamGoesBySkinOrByModel)
{
    set("deathmatch", "1");
    start();
    // The part before the slash is the model and the part after it the skin. Bob shares only the
    // skin with Ada, and Cy, whose skin is empty, only the model.
    GameEntity* ada = join("Ada", "\\skin\\tall/red");
    GameEntity* same_skin = join("Bob", "\\skin\\short/red");
    GameEntity* same_model = join("Cy", "\\skin\\tall/");

    set("dmflags", "64");
    // With dmflags at 64 the skin makes the team, with 128 the model. The change counts at once,
    // without a new start.
    EXPECT_EQ(answer(ada, "say_team go"), "(Ada): go\n");
    EXPECT_EQ(printed_to(same_skin), "(Ada): go\n");
    EXPECT_EQ(printed_to(same_model), "");
    EXPECT_FALSE(OnSameTeam(same_model, entity(0))) << "an empty skin is no alliance with the world";

    set("dmflags", "128");
    answer(ada, "say_team go");
    EXPECT_EQ(printed_to(same_skin), "");
    EXPECT_EQ(printed_to(same_model), "(Ada): go\n");
}

TEST_F(Chat, AFloodLocksTheSpeakerOut)
{
    // The setting is held between 1 and 10: 50 allows ten messages and -3 allows one. All are said
    // without time passing, and the one after them locks the speaker out.
    for (const auto& [setting, allowed] : {std::pair{"4", 4}, {"50", 10}, {"-3", 1}}) {
        set("flood_msgs", setting);
        start();
        GameEntity* ada = join("Ada");
        for (int message = 0; message < allowed; ++message)
            EXPECT_EQ(answer(ada, "say hi"), "Ada: hi\n");
        EXPECT_EQ(answer(ada, "say hi"), "Flood protection:  You can't talk for 10 seconds.\n");
        run_seconds(2.5F);
        // Of the 10 seconds 7.5 are left, and the message drops the fraction. Eight seconds later
        // 10.5 have gone by since the lock, so talking works again.
        EXPECT_EQ(answer(ada, "say hi"), "You can't talk for 7 more seconds\n");
        run_seconds(8);
        EXPECT_EQ(answer(ada, "say hi"), "Ada: hi\n");
    }
}

} // namespace
