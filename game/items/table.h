// The table of everything that a player can carry.
#pragma once

#include "game/records/item.h"

#include <string_view>

void InitItems();
void SetItemNames();

// A row by its name in the code, and back.
const ItemDef* item_def(ItemId id);
ItemId index_of(const ItemDef* item);

// For names and numbers that come from outside. Case is ignored; null when there is no such item.
const ItemDef* FindItem(std::string_view display_name);
const ItemDef* FindItemByClassname(std::string_view classname);
const ItemDef* GetItemByIndex(int index);

void PrecacheItem(const ItemDef* item);
