/*
 * Keeps a player's open menu and draws it as a layout string for the client. PMenu_Open copies the
 * caller's rows into a MenuHandle held by client->menuhandle; the cursor moves within that handle,
 * and PMenu_Update turns it into a message which send_menu delivers. The cursor is either
 * NO_CURSOR or a row with a select callback, and move_cursor and PMenu_Select rely on this.
 */
#include "game/player/menu.h"

#include "game/core/messages.h"
#include "game/core/text.h"
#include "game/records/globals.h"

#include <algorithm>
#include <new>

// PMenu_Close frees the block without running a destructor, so nothing in here may own other
// memory.
struct MenuHandle {
    Menu rows;
    int cursor;
};

namespace {

// A full menu fits: a row takes at most 57 characters, so 18 rows and the heading of 26 come to no
// more than 1052.
constexpr std::size_t MAX_LAYOUT_LENGTH = 1400;

// In pixels.
constexpr int GLYPH_SIZE = 8;
constexpr int TOP_EDGE = 32;
constexpr int LEFT_EDGE = 64;
constexpr int MIDDLE = 162;
constexpr int RIGHT_EDGE = 260;

using MenuLayout = TextBuilder<MAX_LAYOUT_LENGTH>;

MenuHandle* open_menu_of(const GameEntity* player)
{
    if (!player->client->menuhandle)
        gi.dprintf("warning:  ent has no menu\n");
    return player->client->menuhandle;
}

int starting_cursor(const Menu& menu, int wanted)
{
    // A row past the end asks for no cursor at all, while a negative one, such as the default,
    // asks for the first row that can be chosen.
    if (wanted >= Menu::ROWS)
        return NO_CURSOR;
    if (wanted >= 0 && menu[wanted].select)
        return wanted;
    for (int row = 0; row < Menu::ROWS; ++row) {
        if (menu[row].select)
            return row;
    }
    return NO_CURSOR;
}

int left_end_of(std::string_view text, MenuAlign align)
{
    // A centred text of 9 characters is 72 pixels wide and starts at 126; aligned right, it starts
    // at 188.
    const int width = static_cast<int>(text.size()) * GLYPH_SIZE;
    if (align == MENUALIGN_CENTRE)
        return MIDDLE - width / 2;
    return align == MENUALIGN_RIGHT ? RIGHT_EDGE - width : LEFT_EDGE;
}

void draw_row(MenuLayout& layout, const MenuHandle& menu, int row)
{
    const MenuEntry entry = menu.rows[row];
    if (entry.text[0] == '\0')
        return;

    // The leading star asks for string2 and is not drawn, so it is cut off before the width is
    // measured.
    const bool highlighted = entry.text[0] == '*';
    const char* text = highlighted ? entry.text + 1 : entry.text;
    const int x = left_end_of(text, entry.align);
    const int y = TOP_EDGE + row * GLYPH_SIZE;

    // The font draws a carriage return as the cursor.
    if (row == menu.cursor)
        layout.append("yv %d xv %d string2 \"\r%s\" ", y, x - GLYPH_SIZE, text);
    else
        layout.append("yv %d xv %d %s \"%s\" ", y, x, highlighted ? "string2" : "string", text);
}

void send_menu(GameEntity* player)
{
    PMenu_Update(player);
    gi.unicast(player, true);
}

void move_cursor(GameEntity* player, int step)
{
    MenuHandle* menu = open_menu_of(player);
    if (!menu || menu->cursor == NO_CURSOR)
        return;
    // Ends at the latest on the row it began with, which has a callback. Adding ROWS keeps the sum
    // from going negative: up from row 0 is (0 - 1 + 18) % 18 = 17.
    do
        menu->cursor = (menu->cursor + step + Menu::ROWS) % Menu::ROWS;
    while (!menu->rows[menu->cursor].select);
    send_menu(player);
}

} // namespace

void Menu::set(int row, const MenuEntry& entry)
{
    entries[row] = entry;
    copy_text(texts[row], or_empty(entry.text));

    // A double quote would end the text, and the rest would be read as layout commands.
    std::ranges::replace(texts[row], '"', '\'');
}

MenuEntry Menu::operator[](int row) const
{
    MenuEntry entry = entries[row];
    // Set on reading, not stored, so that a copied menu points to its own texts and not to those
    // of the menu it came from.
    entry.text = texts[row];
    return entry;
}

Menu titled_menu(const char* title)
{
    Menu menu;
    menu.set(0, {"*Velkor II", MENUALIGN_CENTRE});
    menu.set(1, {title, MENUALIGN_CENTRE});
    return menu;
}

void PMenu_Open(GameEntity* player, const Menu& menu, int cursor)
{
    ClientRecord* client = player->client;
    if (!client)
        return;
    if (client->menuhandle) {
        gi.dprintf("warning, ent already has a menu\n");
        PMenu_Close(player);
    }

    // Tagged, so that a menu that is open when the game ends goes with it.
    void* block = gi.TagMalloc(sizeof(MenuHandle), MEMTAG_GAME);
    client->menuhandle = new (block) MenuHandle{menu, starting_cursor(menu, cursor)};
    client->scoresopen = true;
    client->menuopen = true;
    send_menu(player);
}

void PMenu_Close(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (!client->menuhandle)
        return;
    gi.TagFree(client->menuhandle);
    client->menuhandle = nullptr;
    client->scoresopen = false;
    client->menuopen = false;
}

void switch_to_menu(GameEntity* player, const Menu& menu, int cursor)
{
    PMenu_Close(player);
    PMenu_Open(player, menu, cursor);
}

void PMenu_Update(GameEntity* player)
{
    const MenuHandle* menu = open_menu_of(player);
    if (!menu)
        return;

    MenuLayout layout;
    layout.append("xv 32 yv 8 picn inventory ");
    for (int row = 0; row < Menu::ROWS; ++row)
        draw_row(layout, *menu, row);
    write_layout(layout.c_str());
}

void PMenu_Next(GameEntity* player)
{
    move_cursor(player, 1);
}

void PMenu_Prev(GameEntity* player)
{
    move_cursor(player, -1);
}

void PMenu_Select(GameEntity* player)
{
    const MenuHandle* menu = open_menu_of(player);
    if (!menu || menu->cursor == NO_CURSOR)
        return;

    // The callback may close the menu, and must not lose its row with it.
    const Menu rows = menu->rows;
    // Its text lies in the local copy, so it stays good through the call but not after it.
    const MenuEntry row = rows[menu->cursor];
    row.select(player, row);
}
