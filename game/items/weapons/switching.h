// Picking up, choosing, raising and dropping weapons.
#pragma once

#include "game/records/item.h"

bool Pickup_Weapon(GameEntity* ent, GameEntity* player);
void Use_Weapon(GameEntity* player, const ItemDef* item);
void Drop_Weapon(GameEntity* player, const ItemDef* item);

// Whether the player has what it takes to choose the weapon; if not, it is told what it lacks.
bool has_ammo_to_select(GameEntity* player, const ItemDef* weapon);

// Raises newweapon at once.
void ChangeWeapon(GameEntity* player);

// Makes newweapon the best of the plain weapons that the player can fire, or else the class's initial weapon.
void NoAmmoWeaponChange(GameEntity* player);
