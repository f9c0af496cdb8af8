// The jetpack. Its fuel is time: the count of the item is the frames that it can still burn.
#pragma once

#include "game/engine/player_state.h"
#include "game/records/item.h"

void SP_item_jetpak(GameEntity* self);

bool Pickup_Jetpak(GameEntity* ent, GameEntity* player);
void Use_Jet(GameEntity* player, const ItemDef* item);
void Drop_Jetpak(GameEntity* player, const ItemDef* item);

bool Jet_Active(const GameEntity* player);

// Before the movement step of a burning player: thrust in place of gravity.
void Jet_ApplyJet(GameEntity* player, const MoveCommand& cmd);

// After a movement step that found ground: lifts the player off it. False when there is no headroom.
bool Jet_AvoidGround(GameEntity* player);

// The end of a player who dies with the pack burning.
void Jet_BecomeExplosion(GameEntity* player, int damage);
