// The weapons of the blaster family.
#pragma once

#include "game/engine/basics.h"

void Weapon_Blaster(GameEntity* player);
void Weapon_Pistol(GameEntity* player);
void Weapon_Flaregun(GameEntity* player);
void Weapon_Bucky(GameEntity* player);
