// The weapons of the hyperblaster family.
#pragma once

#include "game/engine/basics.h"

void Weapon_HyperBlaster(GameEntity* player);
void Weapon_Freezegun(GameEntity* player);
void Weapon_Disintegrator(GameEntity* player);
void Weapon_PlasmaGun(GameEntity* player);
