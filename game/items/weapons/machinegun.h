// The weapons of the machinegun family.
#pragma once

#include "game/engine/basics.h"

void Weapon_Machinegun(GameEntity* player);
void Weapon_ExplosiveMachinegun(GameEntity* player);
void Weapon_PulseRifle(GameEntity* player);
void Weapon_Nailgun(GameEntity* player);
