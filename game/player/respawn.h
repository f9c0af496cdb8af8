// Putting a player into the world.
#pragma once

#include "game/engine/basics.h"

void PutClientInServer(GameEntity* player);
void respawn(GameEntity* player);
