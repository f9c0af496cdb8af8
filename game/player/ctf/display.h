// What players see of capture the flag: the scoreboard and the compact HUD.
#pragma once

#include "game/engine/basics.h"

void CTFScoreboardMessage(GameEntity* player, const GameEntity* killer);
void SetCTFStats(GameEntity* player);
void CTFID_f(GameEntity* player);
