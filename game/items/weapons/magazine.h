// The ammunition of the weapon in a player's hand. A weapon without an ammunition slot, such as the class's
// initial weapon, never lacks any and spends none.
#pragma once

#include "game/engine/basics.h"

// Whether the player has this many of the weapon's first or second ammunition.
bool has_ammo(const GameEntity* player, int count = 1);
bool has_ammo2(const GameEntity* player, int count = 1);

// Whether it has both amounts that the weapon's row names.
bool has_ammo_for_shot(const GameEntity* player);

// No count falls below 0: a shot may have killed its own player, who then holds nothing.
void spend_ammo(GameEntity* player, int count, int count2 = 0);

// Spends both amounts that the weapon's row names.
void spend_ammo_for_shot(GameEntity* player);

// The answer to a trigger pulled in vain: a click, at most once a second, and a change of weapon.
void answer_no_ammo(GameEntity* player);
