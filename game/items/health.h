// Health, the MediPak and what raises a player's maximum.
#pragma once

#include "game/records/item.h"

// The style of a health item.
constexpr int HEALTHSTYLE_IGNORE_MAX = 0x1;
constexpr int HEALTHSTYLE_TIMED = 0x2; // what lies above the maximum wears off

void SP_item_health(GameEntity* self);
void SP_item_health_small(GameEntity* self);
void SP_item_health_large(GameEntity* self);
void SP_item_health_mega(GameEntity* self);
void SP_item_medipak(GameEntity* self);

bool Pickup_Health(GameEntity* ent, GameEntity* player);
bool Pickup_AncientHead(GameEntity* ent, GameEntity* player);
bool Pickup_Adrenaline(GameEntity* ent, GameEntity* player);

// The pickup sound of a health item that is worth so many points.
const char* health_sound(int points);

// Heals past the player's maximum, up to two and a half times that.
void overheal(GameEntity* player, int points);

// The count of a MediPak is its doses, of one point each.
bool Pickup_MediPak(GameEntity* ent, GameEntity* player);
void Use_MediPak(GameEntity* player, const ItemDef* item);
void Drop_MediPak(GameEntity* player, const ItemDef* item);
