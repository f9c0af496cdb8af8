// The flags: taking, dropping, returning and capturing them.
//
// The entity at a base never leaves it. While its flag is away it is hidden, and the flag is either a count
// in one player's inventory or a dropped entity of the same class.
#pragma once

#include "game/records/entity.h"
#include "game/records/item.h"

struct Side;

// The team whose flag the entity is, at its base or dropped; else null.
const Side* side_of_flag(const GameEntity* ent);

// Null on a map without one.
GameEntity* base_flag(const Side* side);

// Both are about this team's flag, which only an enemy carries. The second may be null.
bool carries_flag_of(const GameEntity* player, const Side* side);
const GameEntity* carrier_of(const Side* side);

void CTFFlagSetup(GameEntity* flag);
bool CTFPickup_Flag(GameEntity* flag, GameEntity* player);
void CTFDrop_Flag(GameEntity* player, const ItemDef* item);
void CTFDeadDropFlag(GameEntity* player);

// A mover that runs into the entity at a flag's base goes through it from then on: it stays where it is, as
// it was, flag at home or flag away. False for anything else, a dropped flag included.
bool let_movers_through(GameEntity* ent);

// Sends the flag home and tells everybody. Frees a dropped one.
void CTFDroppedFlagReturn(GameEntity* flag);

void CTFEffects(GameEntity* player);
