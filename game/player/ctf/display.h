// What players see of capture the flag: the scoreboard and the compact HUD.
#pragma once

#include "game/engine/basics.h"

// Builds the message; the caller sends it.
void CTFScoreboardMessage();

// The slots of the compact HUD, in any kind of game.
void SetCTFStats(GameEntity* player);

// Switches the naming of the player in one's sights.
void CTFID_f(GameEntity* player);
