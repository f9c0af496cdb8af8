// Ammunition and its limits.
#pragma once

#include "game/records/item.h"

// What one pickup is worth while ammunition is infinite.
constexpr int INFINITE_AMMO_AMOUNT = 1000;

// False when the player already holds its limit.
bool Add_Ammo(GameEntity* player, const ItemDef* item, int count);

bool Pickup_Ammo(GameEntity* ent, GameEntity* player);
void Drop_Ammo(GameEntity* player, const ItemDef* item);

// Both raise the limits and bring some ammunition.
bool Pickup_Bandolier(GameEntity* ent, GameEntity* player);
bool Pickup_Pack(GameEntity* ent, GameEntity* player);
