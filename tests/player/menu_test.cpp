// Full-screen menus: their rows, the cursor and the layout.
#include "game/player/menu.h"
#include "tests/support/scene.h"

namespace {

using Menus = Scene;

// Leaves the row's argument in the player's health, where a test can see which row was chosen. The
// row is read after the menu is closed, so it must outlive PMenu_Close().
void keep_argument_as_health(GameEntity* player, const MenuEntry& row)
{
    PMenu_Close(player);
    player->health = row.arg;
}

TEST_F(Menus, DrawTheirRowsAndMoveTheCursorRoundTheSelectableOnes)
{
    start();
    GameEntity* ada = join("Ada");
    Menu menu;
    // The leading asterisk selects the bright font and is not drawn, so ten letters of 8 pixels
    // are centred from x = 122. Without a handler the row cannot be selected.
    menu.set(0, {"*0123456789", MENUALIGN_CENTRE});
    menu.set(2, {"0123456789", MENUALIGN_CENTRE, 2, keep_argument_as_health});
    menu.set(17, {"say \"hi\" !", MENUALIGN_RIGHT, 17, keep_argument_as_health});
    PMenu_Open(ada, menu, 0);
    // The cursor moves from row 0 to row 2, the first with a handler, and its mark shifts that
    // text 8 pixels left, to 114. Quotes in a text become apostrophes, as a quote would end the
    // layout's string.
    EXPECT_EQ(last_layout(ada), "xv 32 yv 8 picn inventory yv 32 xv 122 string2 \"0123456789\" "
                                "yv 48 xv 114 string2 \"\r0123456789\" yv 168 xv 180 string \"say 'hi' !\" ");

    // Back from row 2 wraps to row 17. The two steps forward then go to 2 and to 17 again, whose
    // argument is 17.
    command(ada, "invprev");
    EXPECT_TRUE(contains(last_layout(ada), "yv 168 xv 172 string2 \"\rsay"));
    command(ada, "invnext");
    command(ada, "invnext");
    command(ada, "invuse");
    EXPECT_EQ(ada->health, 17);
    EXPECT_FALSE(ada->client->menuopen || ada->client->scoresopen);
}

TEST_F(Menus, WithoutASelectableRowIgnoreTheKeys)
{
    start();
    GameEntity* ada = join("Ada");
    PMenu_Open(ada, titled_menu("First"));
    // The second menu replaces the first and leaves a warning on the console.
    PMenu_Open(ada, titled_menu("Second"));
    EXPECT_TRUE(contains(console(), "warning, ent already has a menu\n"));

    clear_records();
    for (const char* key : {"invnext", "invprev", "invuse"})
        command(ada, key);
    EXPECT_EQ(last_layout(ada), "");
    command(ada, "putaway");
    EXPECT_EQ(ada->client->menuhandle, nullptr);
}

TEST_F(Menus, FitTheLayoutWhateverTheirTexts)
{
    start();
    GameEntity* ada = join("Ada");
    const std::string text(500, 'w');
    Menu menu;
    // Uncut, eighteen rows of 500 letters would make 9000; each is cut to 31, so that the last row
    // still arrives complete.
    for (int row = 0; row < Menu::ROWS; ++row)
        menu.set(row, {text.c_str()});
    PMenu_Open(ada, menu);
    EXPECT_TRUE(last_layout(ada).ends_with("yv 168 xv 64 string \"" + text.substr(0, 31) + "\" "));
}

} // namespace
