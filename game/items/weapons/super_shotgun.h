// The weapons of the super shotgun family.
#pragma once

#include "game/engine/basics.h"

void Weapon_SuperShotgun(GameEntity* player);
void Weapon_DGSuperShotgun(GameEntity* player);
void Weapon_FlakCannon(GameEntity* player);
