// The weapons of the BFG family.
#pragma once

#include "game/engine/basics.h"

void Weapon_BFG(GameEntity* player);
void Weapon_Nuke(GameEntity* player);
void Weapon_EnergyVortex(GameEntity* player);
void Weapon_VacuumMaker(GameEntity* player);
