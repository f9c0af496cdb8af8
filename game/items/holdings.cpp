/*
 * Finds a player's count from an item's row, and has the selection checked after taking one away.
 */
#include "game/items/holdings.h"

#include "game/items/table.h"
#include "game/player/inventory.h"

std::int32_t& count_held(GameEntity* player, const ItemDef* item)
{
    return count_held(player, index_of(item));
}

void take_one(GameEntity* player, const ItemDef* item)
{
    add_up_to(count_held(player, item), -1);
    ValidateSelectedItem(player);
}
