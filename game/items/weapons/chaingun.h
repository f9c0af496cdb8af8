// The weapons of the chaingun family.
#pragma once

#include "game/engine/basics.h"

void Weapon_Chaingun(GameEntity* player);
void Weapon_Flamethrower(GameEntity* player);
void Weapon_StreetSweeper(GameEntity* player);
void Weapon_SuperNailgun(GameEntity* player);
