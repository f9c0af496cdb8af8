// The console commands that players send.
#pragma once

#include "game/engine/basics.h"

void ClientCommand(GameEntity* player);
