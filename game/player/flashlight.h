// The flashlight.
#pragma once

#include "game/records/item.h"

void Use_Flashlight(GameEntity* player, const ItemDef* item);
void nightmarePlayerResetFlashlight(GameEntity* player);
void nightmareEffects(GameEntity* player);
