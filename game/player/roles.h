// Who may play and who may watch.
#pragma once

#include "game/engine/basics.h"

// For every way into the game (a join menu, "team"): whether the player may play. A spectator must pass the
// password check first, and is told if it does not.
bool admit_as_player(GameEntity* player);
