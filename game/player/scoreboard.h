// The scoreboard and the help computer.
#pragma once

#include "game/engine/basics.h"

// Builds the message, of the scoreboard or else of the scanner; the caller sends it.
void DeathmatchScoreboardMessage(GameEntity* player, const GameEntity* killer);

void Cmd_Score_f(GameEntity* player);
void Cmd_Help_f(GameEntity* player);
