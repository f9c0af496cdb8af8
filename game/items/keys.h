// Keys. In coop they stay where they are for the other players, so each player may take each only once.
#pragma once

#include "game/engine/basics.h"

bool Pickup_Key(GameEntity* ent, GameEntity* player);

// Power cubes are the one key of which a player needs several. In coop a spawn-flag bit tells them apart.
bool is_power_cube(const GameEntity* ent);
void number_power_cube(GameEntity* cube);
