// The weapons of the railgun family.
#pragma once

#include "game/engine/basics.h"

void Weapon_Railgun(GameEntity* player);
void Weapon_AntimatterCannon(GameEntity* player);
void Weapon_PositronBeam(GameEntity* player);
void Weapon_LightningGun(GameEntity* player);
