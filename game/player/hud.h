// The status slots from which clients draw the HUD.
#pragma once

#include "game/engine/basics.h"

void G_SetStats(GameEntity* player);
void G_SetSpectatorStats(GameEntity* player);
void G_CheckChaseStats(GameEntity* player);
