// The flashlight: a spot of light that sits where its owner aims.
#pragma once

#include "game/records/item.h"

// Switches it on, dims it, brightens it again, and switches it off.
void Use_Flashlight(GameEntity* player, const ItemDef* item);
void nightmarePlayerResetFlashlight(GameEntity* player);

// Unless it is dimmed, the light gives its owner away.
void nightmareEffects(GameEntity* player);
