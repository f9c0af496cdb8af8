// The menus in which players look at the classes, choose one and join the game.
#pragma once

#include "game/records/menu.h"

class Menu;

constexpr int CHASE_CAMERA_ROW = 10;

// What the class join menu and the team join menu share: the title, the map's title on row 2, the chase
// camera's row, and four rows on the keys from first_hint_row on.
Menu common_join_rows(const GameEntity* player, int first_hint_row);

void ClassOpenJoinMenu(GameEntity* player);

// Rows that the team join menu offers too.
void EnterClassMenu(GameEntity* player, const MenuEntry& row);
void BindClassKeys(GameEntity* player, const MenuEntry& row);

void Cmd_BindKeys(GameEntity* player);
