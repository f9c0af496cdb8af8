// An item in the world: placed, picked up, coming back, dropped.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/item.h"

// May free the entity.
void SpawnItem(GameEntity* ent, const ItemDef* item);

void Touch_Item(GameEntity* ent, GameEntity* other, const Contact& contact);
void SetRespawn(GameEntity* ent, float delay);
GameEntity* Drop_Item(GameEntity* dropper, const ItemDef* item);

// Whether the item has a drop callback that coop has not taken away.
bool can_be_dropped(const ItemDef* item);
