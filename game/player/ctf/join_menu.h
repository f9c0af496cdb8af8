// The menu in which players choose a team.
#pragma once

#include "game/engine/basics.h"

// True when the player has no team yet and is parked with the menu.
bool CTFStartClient(GameEntity* player);
void CTFOpenJoinMenu(GameEntity* player);
