// Ammunition and its limits.
#pragma once

#include "game/records/item.h"

// False when the player already holds its limit.
bool Add_Ammo(GameEntity* player, const ItemDef* item, int count);
