// The two lists of players that a player can have printed on its console.
#pragma once

#include "game/engine/basics.h"

// All who are connected, by score.
void Cmd_Players_f(GameEntity* player);

// All who are in the game, with their time there and their ping.
void Cmd_PlayerList_f(GameEntity* player);
