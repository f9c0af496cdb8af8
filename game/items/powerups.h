// Powerups and equipment: what a player carries until it is needed. Most start a timer in the client record,
// which the player's frames and the damage code act on.
#pragma once

#include "game/records/item.h"

bool Pickup_Powerup(GameEntity* ent, GameEntity* player);
void Use_Quad(GameEntity* player, const ItemDef* item);
void Use_Invulnerability(GameEntity* player, const ItemDef* item);
void Use_Silencer(GameEntity* player, const ItemDef* item);
void Use_Breather(GameEntity* player, const ItemDef* item);
void Use_Envirosuit(GameEntity* player, const ItemDef* item);
void Use_IR(GameEntity* player, const ItemDef* item);
void Use_Steroids(GameEntity* player, const ItemDef* item);
void Use_Cloak(GameEntity* player, const ItemDef* item);
void Use_Beans(GameEntity* player, const ItemDef* item);

// These two are never used at once, and DMFLAG_NO_ITEMS leaves them in the game.
bool Pickup_Sentry(GameEntity* ent, GameEntity* player);
void Use_Sentry(GameEntity* player, const ItemDef* item);

bool Pickup_Scanner(GameEntity* ent, GameEntity* player);
void Use_Scanner(GameEntity* player, const ItemDef* item);
void Drop_Scanner(GameEntity* player, const ItemDef* item);
