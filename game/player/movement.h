// A player's movement commands.
#pragma once

#include "game/engine/player_state.h"

void ClientThink(GameEntity* player, MoveCommand* cmd);
