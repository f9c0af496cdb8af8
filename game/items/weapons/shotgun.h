// The weapons of the shotgun family.
#pragma once

#include "game/engine/basics.h"

void Weapon_Shotgun(GameEntity* player);
void Weapon_Airfist(GameEntity* player);
void Weapon_BloodDrainer(GameEntity* player);
