// The rows of a full-screen text menu.
#pragma once

#include "game/engine/basics.h"

enum MenuAlign : std::int32_t { MENUALIGN_LEFT, MENUALIGN_CENTRE, MENUALIGN_RIGHT };

struct MenuEntry {
    const char* text = nullptr; // null or empty draws nothing; a leading * highlights the rest
    MenuAlign align = MENUALIGN_LEFT;
    std::int32_t arg = 0;
    void (*select)(GameEntity* player, const MenuEntry& row) = nullptr; // null where the cursor cannot rest
};
