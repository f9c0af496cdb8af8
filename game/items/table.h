// The table of everything that a player can carry. Its rows are in item_list.cpp.
#pragma once

#include "game/records/item.h"

#include <array>
#include <string_view>

// By ItemId. The first row is empty, and so is the one after the last item.
using ItemList = std::array<ItemDef, ITEM_COUNT + 1>;
extern const ItemList itemlist;

void InitItems();
void SetItemNames();

// A row by its name in the code, and back. No item is ITEMID_NONE.
inline const ItemDef* item_def(ItemId id)
{
    return &itemlist[id];
}

inline ItemId index_of(const ItemDef* item)
{
    return item ? static_cast<ItemId>(item - itemlist.data()) : ITEMID_NONE;
}

// The rows of a weapon's first and second ammunition; null when it has none, or for no weapon at all.
const ItemDef* ammo_of(const ItemDef* item);
const ItemDef* ammo2_of(const ItemDef* item);

// For names and numbers that come from outside. Case is ignored; null when there is no such item.
const ItemDef* FindItem(std::string_view display_name);
const ItemDef* FindItemByClassname(std::string_view classname);
const ItemDef* GetItemByIndex(int index);

// Announces the assets of the item and of its first ammunition.
void PrecacheItem(const ItemDef* item);
