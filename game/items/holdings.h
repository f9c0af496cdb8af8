// Counting what a player holds.
#pragma once

#include "game/records/client.h"
#include "game/records/entity.h"

#include <algorithm>

inline std::int32_t& count_held(GameEntity* player, ItemId id)
{
    return player->client->pers.inventory[id];
}

std::int32_t& count_held(GameEntity* player, const ItemDef* item);

// Adds up to a limit, and brings a count that is above the limit down to it.
// Maps and class files can name any amount: the count neither overflows nor falls below 0.
inline void add_up_to(std::int32_t& count, int amount, int limit = INT32_MAX)
{
    const std::int64_t sum = std::int64_t{count} + amount;
    count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::max(limit, 0)));
}

// What an item entity is worth: its own count, or else the amount of its row.
inline int worth_of(const GameEntity* ent)
{
    return ent->count ? ent->count : ent->item->amount;
}

// Takes one out of the inventory, and moves the selection on when it was the last.
void take_one(GameEntity* player, const ItemDef* item);
