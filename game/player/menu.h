// Full-screen text menus.
#pragma once

#include "game/engine/basics.h"

void PMenu_Close(GameEntity* player);

// Builds the message; the caller sends it.
void PMenu_Update(GameEntity* player);
