// Full-screen text menus. A player has at most one open, and moves through it with the inventory keys.
#pragma once

#include "game/records/menu.h"

// A column of rows, empty until they are set. It owns their texts, so it can be filled from passing ones:
//
//     Menu menu = titled_menu("*Credits");
//     menu.set(5, {va("  (%d players)", count)});
//     menu.set(17, {.text = "Return to Main Menu", .select = ReturnToMain});
//     PMenu_Open(player, menu);
class Menu {
public:
    static constexpr int ROWS = 18;
    static constexpr int MAX_TEXT_LENGTH = 31; // a longer text is cut

    void set(int row, const MenuEntry& entry);

    // Its text is never null, and lasts as long as this menu.
    MenuEntry operator[](int row) const;

private:
    MenuEntry entries[ROWS];
    char texts[ROWS][MAX_TEXT_LENGTH + 1] = {};
};

// The game's name on row 0 and the title on row 1, both centred.
Menu titled_menu(const char* title);

constexpr int NO_CURSOR = -1;

// Opens a copy of the menu. A cursor that cannot rest where it is put goes to the first row where it can.
void PMenu_Open(GameEntity* player, const Menu& menu, int cursor = NO_CURSOR);
void PMenu_Close(GameEntity* player);

// Closes the open menu, if there is one, and opens this one.
void switch_to_menu(GameEntity* player, const Menu& menu, int cursor = NO_CURSOR);

// Builds the message; the caller sends it.
void PMenu_Update(GameEntity* player);

void PMenu_Next(GameEntity* player);
void PMenu_Prev(GameEntity* player);
void PMenu_Select(GameEntity* player);
