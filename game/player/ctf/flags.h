// The flags: taking, dropping, returning and capturing them.
#pragma once

#include "game/records/client.h"

void CTFFlagSetup(GameEntity* flag);
bool CTFPickup_Flag(GameEntity* flag, GameEntity* player);
void CTFDrop_Flag(GameEntity* player, const ItemDef* item);
void CTFDeadDropFlag(GameEntity* player);
void CTFResetFlag(Team team);
void CTFEffects(GameEntity* player);
