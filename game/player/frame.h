// A player's share of the server frame.
#pragma once

#include "game/engine/basics.h"

void ClientBeginServerFrame(GameEntity* player);
void ClientEndServerFrame(GameEntity* player);
