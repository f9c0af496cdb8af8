// Stepping the weapon that a player holds.
#pragma once

#include "game/engine/basics.h"

void Think_Weapon(GameEntity* player);
