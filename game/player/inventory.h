// A player's selection in the inventory.
#pragma once

#include "game/engine/basics.h"

// Moves the selection on when none of the selected item is left.
void ValidateSelectedItem(GameEntity* player);
