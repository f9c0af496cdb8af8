#include "game/items/holdings.h"

#include "game/player/inventory.h"

void take_one(GameEntity* player, const ItemDef* item)
{
    add_up_to(count_held(player, item), -1);
    ValidateSelectedItem(player);
}
