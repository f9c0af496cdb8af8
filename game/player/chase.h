// A spectator riding behind another player.
#pragma once

#include "game/engine/basics.h"

// Starts on the first player in the game.
void GetChaseTarget(GameEntity* spectator);

void ChaseNext(GameEntity* spectator);
void ChasePrev(GameEntity* spectator);

// Moves all who chase the player behind it, or on to another if it no longer plays.
void update_chasers(const GameEntity* player);
