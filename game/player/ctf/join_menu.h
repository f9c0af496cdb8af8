// The menu in which players choose a team.
#pragma once

#include "game/records/menu.h"

// At the start of a game: the menu offers no classes until they are turned on.
void forget_team_menu_class_rows();

// True when the player has no team yet and is parked with the menu.
bool CTFStartClient(GameEntity* player);
void CTFOpenJoinMenu(GameEntity* player);

// Rows that the class menus offer too.
void CTFChaseCam(GameEntity* player, const MenuEntry& row);
void CTFReturnToMain(GameEntity* player, const MenuEntry& row);
