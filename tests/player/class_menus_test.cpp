// The class menus: looking at the classes, choosing one, joining and changing in play.
#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/items/table.h"
#include "game/records/globals.h"
#include "tests/support/scene.h"

#include <tuple>

namespace {

// The first class of a file has index 0 and is the one a player has without choosing. Heavy
// Guard's values all differ from what Plain gives, so a test can tell from 150 health, half speed,
// 7 cells or the railgun that the second class was really applied.
const std::string TWO_CLASSES = "{\nname Plain\n}\n"
                                "{\nname Heavy Guard\nhealth 150\nspeed 0.5\nskin big/one\nkeys guard.keys\n"
                                "initial_weapon weapon_railgun\nammo_cells 7\n}\n";

// A class that holds the Rocket Launcher, and one whose first weapon is the railgun.
constexpr const char* ROCKETS_AND_RAILS = "{\nname Plain\nweapon_rocketlauncher 1\nammo_rockets 10\n}\n"
                                          "{\nname Sniper\ninitial_weapon weapon_railgun\nammo_rockets 10\n"
                                          "ammo_slugs 5\n}\n";

struct ClassMenus : Scene {
    // The settings and both files are in place before the game starts. MODE is the name of the
    // setting to switch on; no other mode is switched off, so a test that goes through several
    // modes has to clear the earlier one itself.
    void start_with(const std::string& classes, const char* mode = "deathmatch", std::string_view map = "")
    {
        set(mode, "1");
        set("enableclass", "1");
        write_file("guard.keys", "bind g wave\n");
        write_file("default.class", classes);
        start(map);
    }

    // The number in a name is also the index of the class: a count of 3 gives c0, c1 and c2 with
    // indices 0, 1 and 2. A count of 0 gives an empty text.
    static std::string numbered_classes(int count)
    {
        std::string text;
        for (int number = 0; number < count; ++number)
            text += "{\nname c" + std::to_string(number) + "\n}\n";
        return text;
    }

    // Moves the cursor to each of these rows in turn and chooses it.
    void choose(GameEntity* player, std::initializer_list<std::string> rows)
    {
        for (const std::string& row : rows) {
            // The row under the cursor is the one whose text begins with a carriage return. The
            // quotes on both sides make the whole row match, so that c1 is not taken for c10.
            for (int moves = 0; !contains(last_layout(player), "\"\r" + row + "\""); ++moves) {
                // The limit ends the search when the cursor has been round without meeting the
                // row. A failed ASSERT leaves only this helper, not the test that called it, so
                // the checks after it still run and may fail as a consequence.
                ASSERT_LT(moves, 18) << row << " is not in " << last_layout(player);
                command(player, "invnext");
            }
            // What this does depends on the row: it may open another page, take a class or join.
            // The next row is therefore looked for in the layout that the choice has left behind.
            command(player, "invuse");
        }
    }

    // Ada plays with the first class, holding WEAPON if given, and has opened the class menu in play: in
    // noclip, out of which she has gone again.
    GameEntity* play_with_class_menu_open(const std::string& classes, const char* mode = "deathmatch",
                                          const char* weapon = nullptr)
    {
        set("cheats", "1");
        start_with(classes, mode);
        GameEntity* ada = join("Ada");
        choose(ada, {"Join Game"});
        if (weapon)
            command(ada, std::string("use ") + weapon);
        // The change of weapon takes time, so the new one is given two seconds to come up before
        // the menu opens.
        run_seconds(2);
        // A player in the game is offered this menu in noclip, so noclip has to come before inven.
        // Leaving noclip afterwards keeps the menu open, and the player is then an ordinary one
        // who can shoot, be hurt or be frozen with the menu still there.
        command(ada, "noclip");
        command(ada, "inven");
        command(ada, "noclip");
        return ada;
    }
};

TEST_F(ClassMenus, APlayerChoosesAClassAndJoinsWithIt)
{
    // A mode stays switched on from one pass to the next. Deathmatch is put back to 0 at the start
    // of each pass, as otherwise the coop pass would run with both modes on.
    for (const char* mode : {"deathmatch", "coop"}) {
        SCOPED_TRACE(mode);
        set("deathmatch", "0");
        set("setclassskin", "1");
        start_with(TWO_CLASSES, mode);
        GameEntity* ada = join("Ada");
        // With classes enabled, a player who has connected is not yet part of the game and has no
        // body to bump into until Join Game is chosen.
        EXPECT_EQ(ada->solid, SOLIDITY_NONE);

        // Taking a class before joining leads back to the menu that has Join Game, which is why
        // the three rows can be chosen in one go.
        choose(ada, {"Select Class", "Heavy Guard", "Join Game"});
        EXPECT_TRUE(contains(broadcasts(), "Ada joined the game as Heavy Guard.\n"));
        EXPECT_EQ(ada->solid, SOLIDITY_BOX);
        EXPECT_EQ(ada->health, 150);
        EXPECT_EQ(ada->client->speedfactor, 0.5F);
        EXPECT_EQ(ada->client->pers.weapon, item_def(ITEMID_RAILGUN));
        EXPECT_EQ(ada->client->pers.inventory[ITEMID_CELLS], 7);
        EXPECT_EQ(config_string(1312), "Ada\\big/one");

        // The class's key file is sent to the player a little after joining, without being asked
        // for. Typing bindkeys after that only brings the message that it has been done.
        run_seconds(1);
        EXPECT_EQ(stuffed_to(ada), "bind g wave\n");
        command(ada, "bindkeys");
        command(ada, "myclass");
        EXPECT_TRUE(
            contains(printed_to(ada), "Keys has been already binded\nYou're using the Heavy Guard Class.\n"));
    }
}

TEST_F(ClassMenus, MonstersNoticeAPlayerWhoJoinsAfterWatchingAMapEnd)
{
    // Ada does not choose Join Game on this first map, so she is still only watching when it ends.
    // What was set on her for watching must not stay on her once she plays on the next map.
    start_with(TWO_CLASSES, "coop");
    join("Ada");
    execute("gamemap next");
    run_frames(2);
    // The player is fetched again by number after the change of map; the first player is entity 1,
    // as entity 0 is the world.
    GameEntity* ada = entity(1);
    choose(ada, {"Join Game"});
    EXPECT_EQ(ada->solid, SOLIDITY_BOX);
    EXPECT_FALSE(ada->flags & ENTFLAG_NOTARGET);
}

// Walking through walls, a player in the game has the join menu too, and a new class empties the inventory.
TEST_F(ClassMenus, APlayerWhoChangesClassInPlayLetsGoOfFlagAndTech)
{
    set("ctf", "1");
    set("cheats", "1");
    set("dmflags", std::to_string(DMFLAG_NO_TECH)); // so that Ada's is the only one
    // The flags lie 1000 units to either side of the start, so Ada touches neither until the test
    // puts her on one.
    start_with(TWO_CLASSES, "deathmatch",
               R"({ classname info_player_deathmatch origin "0 0 24" }
                  { classname item_flag_team1 origin "-1000 0 24" }
                  { classname item_flag_team2 origin "1000 0 24" })");
    GameEntity* ada = join("Ada");
    command(ada, "team red");
    run_frames(25);
    // Red is Ada's own team, so standing on the other team's flag picks it up. The ASSERT below
    // makes sure of that, since without the flag in hand the later checks would prove nothing.
    place(ada, {1000, 0, STANDING_Z});
    run_frames();
    ASSERT_EQ(ada->client->pers.inventory[ITEMID_BLUE_FLAG], 1);
    ada->client->pers.inventory[ITEMID_AUTODOC] = 1;

    command(ada, "noclip");
    command(ada, "inven");
    // For a player already in the game the class takes effect as it is chosen, with no Join Game
    // after it. The 7 cells show that the inventory is now Heavy Guard's.
    choose(ada, {"Select Class", "Heavy Guard"});
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_CELLS], 7);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_BLUE_FLAG], 0);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_AUTODOC], 0);
    EXPECT_EQ(count("item_flag_team2"), 2); // the hidden one at its base, and the dropped one
    // The map was kept from placing techs, so the one found here can only be the AutoDoc that Ada
    // let go of. Both it and the flag have to return to the world rather than vanish with the old
    // inventory.
    EXPECT_EQ(count("item_tech4"), 1);
    EXPECT_TRUE(contains(broadcasts(), "Ada lost the BLUE flag!\n"));
}

TEST_F(ClassMenus, ASpectatorDoesNotJoinWithoutThePassword)
{
    set("password", "secret");
    start_with(TWO_CLASSES);
    GameEntity* eve = join("Eve", "\\spectator\\1");
    // The rows are read from an open menu, so one is opened here if joining as a spectator has not
    // done it.
    if (!eve->client->menuhandle)
        command(eve, "inven");
    // Eve gave no password when she connected. Choosing the row must then leave her as she was,
    // both without a body and not marked as joined.
    choose(eve, {"Join Game"});
    EXPECT_EQ(eve->solid, SOLIDITY_NONE);
    EXPECT_FALSE(eve->client->resp.hasjoined);
}

// Eight classes fill one page exactly, so neither Next... nor Last... may appear. The ninth, an
// empty block, needs a second page and is listed as Unnamed.
TEST_F(ClassMenus, ShowEightClassesAPage)
{
    start_with(numbered_classes(8));
    GameEntity* ada = join("Ada");
    choose(ada, {"Select Class"});
    EXPECT_FALSE(contains(last_layout(ada), "..."));

    start_with(numbered_classes(8) + "{\n}\n");
    ada = join("Ada");
    choose(ada, {"Select Class", "Next..."});
    // Last... follows directly after Unnamed in the layout, which shows that the ninth class is
    // alone on its page and that no row of the first page is left over.
    EXPECT_TRUE(contains(last_layout(ada),
                         "yv 56 xv 126 string2 \"\rUnnamed\" yv 136 xv 134 string \"Last...\" yv 160"));
    // After the choice the menu opens again on the page of the chosen class, so Last... is found
    // without Next... before it. Paging back moves the cursor to c0 but leaves the chosen class at
    // index 8.
    choose(ada, {"Unnamed", "Select Class", "Last..."});
    EXPECT_EQ(ada->client->resp.classindex, 8);
    EXPECT_TRUE(contains(last_layout(ada), "\rc0"));
}

// Five classes shrink to three on the next map. A cursor above the last index, 3, starts again at the first
// class; one at 3 stays, on an empty row, so the menu's cursor goes to the first class row.
TEST_F(ClassMenus, ACursorPastTheClassesOfASmallerFileGoesBackToTheFirst)
{
    // Each case has the class chosen on the first map, the class cursor expected on the second,
    // and the row that the menu's cursor should then be on. For c4 the cursor is 4, which is above
    // 3, so it becomes 0; for c2 it stays 2 and the row is c2.
    for (const auto& [chosen, cursor, row] :
         {std::tuple{"c4", 0, "c0"}, {"c3", 3, "c0"}, {"c2", 2, "c2"}, {"c1", 1, "c1"}}) {
        SCOPED_TRACE(chosen);
        set("cheats", "1");
        start_with(numbered_classes(5));
        choose(join("Ada"), {"Select Class", chosen, "Join Game"});
        // The class file is read again when the map changes, so the shorter list takes effect on
        // the next map and not before.
        write_file("default.class", numbered_classes(3));
        execute("gamemap next");
        run_frames(2);
        GameEntity* ada = entity(1);
        // Ada joined on the first map and comes to the second one as a player, so she needs noclip
        // to get at the menu.
        command(ada, "noclip");
        command(ada, "inven");
        choose(ada, {"Select Class"});
        EXPECT_EQ(ada->client->resp.classcursor, cursor);
        EXPECT_TRUE(contains(last_layout(ada), std::string("\"\r") + row + "\""));
        EXPECT_FALSE(contains(last_layout(ada), "c3"));
    }
}

TEST_F(ClassMenus, OnePlayersPagingLeavesAnothersMenuAlone)
{
    start_with(numbered_classes(9));
    GameEntity* ada = join("Ada");
    GameEntity* bob = join("Bob");
    choose(ada, {"Select Class"});
    // Ada's cursor goes from c0 to c1, and then Bob turns his own menu to the second page. Were
    // the pages shared, Ada's rows would change under her cursor, and invuse would give her a
    // class from Bob's page instead of index 1.
    command(ada, "invnext");
    choose(bob, {"Select Class", "Next..."});
    run_frames(2);
    EXPECT_TRUE(contains(last_layout(ada), "\rc1"));
    command(ada, "invuse");
    EXPECT_EQ(ada->client->resp.classindex, 1);
}

// A row holds 31 characters. The console tells of a text that had to be cut to fit.
TEST_F(ClassMenus, APageTextTooLongForItsRowIsCutAndReported)
{
    // The row begins with "Name: ", which is 6 characters. A name of 25 makes 31 and just fits;
    // one of 26 makes 32, which together with the closing zero is one more than the 32 bytes of
    // the row.
    const std::string fits(25, 'f');
    const std::string long_name(26, 'l');
    start_with("{\nname " + fits + "\n}\n{\nname " + long_name + "\n}\n");
    GameEntity* ada = join("Ada");
    choose(ada, {"Select Class", "View Class Info", fits});
    EXPECT_TRUE(contains(last_layout(ada), "\"Name: " + fits + "\""));
    EXPECT_FALSE(contains(console(), "Com_sprintf"));

    // The list shows the name without that prefix, so all 26 letters still fit there and the row
    // can be found by the full name. Only the information page cuts it, to 25.
    choose(ada, {"Return to Class Info", long_name});
    EXPECT_TRUE(contains(last_layout(ada), "\"Name: " + long_name.substr(0, 25) + "\""));
    EXPECT_TRUE(contains(console(), "Com_sprintf: overflow of 32 in 32\n"));
}

// In play the gun and the ammunition that it spends are those of the new class's first weapon at once.
TEST_F(ClassMenus, APlayerWhoChangesClassInPlayHoldsTheClassesWeapon)
{
    set("cheats", "1");
    start_with(ROCKETS_AND_RAILS);
    GameEntity* ada = join("Ada");
    choose(ada, {"Join Game"});
    command(ada, "use Rocket Launcher");
    run_seconds(2);
    ASSERT_EQ(ada->client->pers.weapon, item_def(ITEMID_ROCKET_LAUNCHER));

    command(ada, "noclip");
    command(ada, "inven");
    choose(ada, {"Select Class", "Sniper"});
    // The menu is put away and noclip left before the shot, so that the attack comes from an
    // ordinary player. No time is run first: the gun has to be in hand already, not on its way up.
    command(ada, "putaway");
    command(ada, "noclip");
    EXPECT_EQ(ada->client->pers.weapon, item_def(ITEMID_RAILGUN));
    // The launcher is forgotten as the last weapon too, so that going back to the last weapon
    // cannot lead to a gun of the old class.
    EXPECT_EQ(ada->client->pers.lastweapon, item_def(ITEMID_RAILGUN));
    EXPECT_EQ(model_name(ada->client->ps.gunindex), "models/weapons/v_rail/tris.md2");
    run_seconds(2);
    tap_attack(ada);
    run_seconds(2);
    EXPECT_EQ(count_temp_entities(TEMP_RAIL_TRAIL), 1);
    // The rockets are still the 10 that Sniper starts with, so the rail shot was not charged to
    // the launcher's ammunition.
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_ROCKETS], 10);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_SLUGS], 5);
}

// A gun taken out of the hand as it fires leaves no sound of it behind.
TEST_F(ClassMenus, AClassChosenWhileFiringSilencesTheWeaponHeldBefore)
{
    GameEntity* ada =
        play_with_class_menu_open("{\nname Gunner\ninitial_weapon weapon_chaingun\n}\n{\nname Plain\n}\n");
    // The open menu does not stop the gun from firing. The ASSERT below waits for the firing sound
    // to be there, as a chaingun that never started would pass the last check without effort.
    hold_attack(ada);
    run_frames(12);
    ASSERT_EQ(sound_name(ada->s.sound), "weapons/chngnl1a.wav");

    choose(ada, {"Select Class", "Plain"});
    hold_attack(ada, false);
    run_seconds(2);
    // Plain names no first weapon, so the blaster is what comes up.
    EXPECT_EQ(model_name(ada->client->ps.gunindex), "models/weapons/v_blast/tris.md2");
    EXPECT_EQ(ada->s.sound, 0);
}

// The freeze gun's block goes as the gun does: thrown straight ahead, as it would be at a release.
TEST_F(ClassMenus, AClassChosenWhileHoldingAnIceBlockThrowsIt)
{
    GameEntity* ada =
        play_with_class_menu_open("{\nname Freezer\ninitial_weapon weapon_freezegun\n}\n{\nname Plain\n}\n");
    // With all angles at 0 the player looks along the x axis, which is why the throw is expected
    // as 800 in x and 0 in the others.
    face(ada, {0, 0, 0});
    hold_attack(ada);
    run_frames(12);
    // The block is kept in a variable of its own because the player's pointer to it is cleared
    // when the class changes, while the block itself flies on.
    GameEntity* ice = ada->client->iceblock;
    ASSERT_TRUE(ice);

    choose(ada, {"Select Class", "Plain"});
    EXPECT_EQ(ada->client->iceblock, nullptr);
    EXPECT_TRUE(is_near(ice->velocity, {800, 0, 0}));
    hold_attack(ada, false);
    run_frames(5);
    EXPECT_GT(ice->s.origin.x, ada->s.origin.x + 300);
}

// A corpse keeps lying as it fell, and the class's weapon comes up when the player comes back.
TEST_F(ClassMenus, ADeadPlayerWhoChangesClassRaisesItsWeaponOnComingBack)
{
    GameEntity* ada = play_with_class_menu_open(
        "{\nname Plain\n}\n{\nname Sniper\ninitial_weapon weapon_railgun\n}\n", "coop");
    T_Damage(ada, {.damage = 110});
    // Two seconds let the fall play to its end. The frame noted afterwards is the one in which the
    // body rests, so any later change of it comes from the class.
    run_seconds(2);
    ASSERT_EQ(ada->dead_state, DEADSTATE_DEAD);
    const int fallen = ada->s.frame;

    choose(ada, {"Select Class", "Sniper"});
    run_seconds(1);
    EXPECT_EQ(ada->s.frame, fallen);
    // The class is already Sniper, but a corpse shows no gun. The attack below brings the player
    // back, and only then does the railgun come into view.
    EXPECT_EQ(ada->client->ps.gunindex, 0);

    tap_attack(ada);
    run_seconds(1);
    EXPECT_EQ(ada->dead_state, DEADSTATE_ALIVE);
    EXPECT_EQ(ada->client->pers.weapon, item_def(ITEMID_RAILGUN));
    EXPECT_EQ(model_name(ada->client->ps.gunindex), "models/weapons/v_rail/tris.md2");
    EXPECT_EQ(ada->client->ammoslot, ITEMID_NONE);
}

// Frozen solid, the body keeps its pose; the hands hold the class's weapon, which comes up after the thaw.
TEST_F(ClassMenus, AFrozenPlayerWhoChangesClassKeepsItsPose)
{
    GameEntity* ada = play_with_class_menu_open(ROCKETS_AND_RAILS, "deathmatch", "Rocket Launcher");
    // The freeze is set by hand and lasts two seconds. Two frames pass before the pose is noted,
    // so that it is the one held while frozen.
    ada->flags |= ENTFLAG_FROZEN;
    ada->thaw_time = level.level_time + 2;
    run_frames(2);
    const int pose = ada->s.frame;

    choose(ada, {"Select Class", "Sniper"});
    run_frames(2);
    EXPECT_EQ(ada->s.frame, pose);
    // The model is already the railgun although the player is still frozen: the change of gun does
    // not wait for the thaw, while the body's frame stays as it was.
    EXPECT_EQ(model_name(ada->client->ps.gunindex), "models/weapons/v_rail/tris.md2");

    command(ada, "putaway");
    // These two seconds, with the frames already run, go past the thaw time, so the shot that
    // follows comes from a player who can move again.
    run_seconds(2);
    ASSERT_FALSE(ada->flags & ENTFLAG_FROZEN);
    EXPECT_EQ(ada->client->pers.weapon, item_def(ITEMID_RAILGUN));
    tap_attack(ada);
    run_seconds(2);
    EXPECT_EQ(count_temp_entities(TEMP_RAIL_TRAIL), 1);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_ROCKETS], 10);
    EXPECT_EQ(ada->client->pers.inventory[ITEMID_SLUGS], 5);
}

TEST_F(ClassMenus, InformationPagesGoRoundThroughTheStartInventory)
{
    // Packed starts with four weapons, five kinds of ammunition and the quad. The first nine fill
    // one page, with the slugs last at yv 128, and the quad opens another at yv 64. One more step
    // comes round to the page with the name.
    start_with("{\nname Bare\n}\n{\nname Packed\njump 2\nmax_cells 33\nweapon_pistol 1\nweapon_shotgun 1\n"
               "weapon_railgun 1\nweapon_bfg 1\nammo_shells 1\nammo_bullets 2\nammo_cells 3\nammo_rockets 4\n"
               "ammo_slugs 5\nitem_quad 6\n}\n");
    GameEntity* ada = join("Ada");
    choose(ada, {"Select Class", "View Class Info", "Packed"});
    EXPECT_TRUE(contains(last_layout(ada), "\"Jump:       2.000000\""));
    choose(ada, {"More..."});
    EXPECT_TRUE(contains(last_layout(ada), "\"Max Cells:    33\""));
    choose(ada, {"More..."});
    EXPECT_TRUE(contains(last_layout(ada), "yv 128 xv 64 string \"Slugs                  5\" yv 144"));
    choose(ada, {"More..."});
    EXPECT_TRUE(contains(last_layout(ada), "yv 64 xv 64 string \"Quad Damage            6\" yv 144"));
    choose(ada, {"More..."});
    EXPECT_TRUE(contains(last_layout(ada), "Name: Packed"));

    // Bare starts with nothing to list, so its inventory pages are left out: two steps instead of
    // four lead back to the name.
    choose(ada, {"Return to Class Info", "Bare", "More...", "More..."});
    EXPECT_TRUE(contains(last_layout(ada), "Name: Bare"));
    EXPECT_EQ(ada->client->resp.classindex, 0);
}

TEST_F(ClassMenus, TheJoinMenuShowsThirtyCharactersOfTheMapTitle)
{
    // The title begins with %s so that a menu using it as a format would show something else.
    // Thirty characters are those two and 28 of the 100 letters.
    start_with(TWO_CLASSES, "deathmatch",
               "{ classname worldspawn message \"%s" + std::string(100, 't') + "\" }");
    GameEntity* ada = join("Ada");
    EXPECT_TRUE(contains(last_layout(ada), "yv 48 xv 42 string2 \"%s" + std::string(28, 't') + "\" "));
    // Ada has not chosen a class, so this asks about the first one, Plain, which names no key
    // file.
    choose(ada, {"Bind Class Keys"});
    EXPECT_TRUE(contains(printed_to(ada), "Sorry, this class has no bindings defined\n"));
}

TEST_F(ClassMenus, InfoclassFindsAClassByNameOrNumber)
{
    start_with(TWO_CLASSES);
    GameEntity* ada = join("Ada");
    // Names match in any case, and numbers count from 0, so 1 is Heavy Guard. Numbers outside the
    // list, such as 99 and -1, answer with the first class. For Plain, Speed follows directly
    // after the name because the line about key bindings is left out. Heavy Guard's maximum stays
    // at 100, as the file raises only its health.
    const std::pair<const char*, const char*> cases[] = {
        {"infoclass", "Info about what class?\n"},
        {"infoclass heavy GUARD",
         "Name: Heavy Guard\nThis class has key bindings included\nSpeed: 0.500000\n"},
        {"infoclass 1", "Health:       150    Max Health:  100\n"},
        {"infoclass 99", "Name: Plain\nSpeed"},
        {"infoclass -1", "Name: Plain\nSpeed"},
    };
    for (const auto& [line, answer] : cases) {
        clear_records();
        command(ada, line);
        EXPECT_TRUE(contains(printed_to(ada), answer)) << line;
    }
}

} // namespace
