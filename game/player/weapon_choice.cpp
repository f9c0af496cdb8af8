#include "game/player/weapon_choice.h"

#include "game/items/table.h"
#include "game/items/weapons/switching.h"
#include "game/player/inventory.h"
#include "game/records/globals.h"

namespace {

// Using a weapon only asks for it, so of all that are tried the last one that accepts is raised: the nearest
// on the other side of the current weapon.
void try_all_weapons(GameEntity* player, int direction)
{
    const ClientPersistent& pers = player->client->pers;
    if (!pers.weapon)
        return;

    const int start = index_of(pers.weapon);
    for (int steps = 1; steps <= MAX_ITEMS; ++steps) {
        const ItemDef* weapon =
            held_usable_item(pers, index_after(start, direction * steps), ITEMFLAG_WEAPON);
        if (!weapon)
            continue;
        weapon->on_use(player, weapon);
        if (pers.weapon == weapon)
            return;
    }
}

// Tells the player why a weapon is passed over.
bool CycleWeaponUsable(GameEntity* player, const ItemDef* item)
{
    const ClientPersistent& pers = player->client->pers;
    if (!item || item == pers.weapon)
        return false;
    if (item->on_use != Use_Weapon) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "%s is not a weapon!\n", item->display_name);
        return false;
    }
    if (pers.inventory[index_of(item)] == 0) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "Out of weapon: %s\n", item->display_name);
        return false;
    }
    return has_ammo_to_select(player, item);
}

// Takes the next name in braces off the list and looks it up. Null for an unknown name, and at the end.
const ItemDef* take_listed_item(std::string_view& list)
{
    const std::size_t open = list.find('{');
    const std::size_t close = list.find('}', open);
    if (close == list.npos) {
        list = {};
        return nullptr;
    }
    const std::string_view name = list.substr(open + 1, close - open - 1);
    list.remove_prefix(close + 1);
    return FindItem(name);
}

const ItemDef* next_in_cycle(GameEntity* player, std::string_view list)
{
    const ItemDef* current = player->client->pers.weapon;

    bool past_current = false;
    for (std::string_view rest = list; !rest.empty();) {
        const ItemDef* item = take_listed_item(rest);
        if (!past_current)
            past_current = item && item == current;
        else if (CycleWeaponUsable(player, item))
            return item;
    }
    for (std::string_view rest = list; !rest.empty();) {
        const ItemDef* item = take_listed_item(rest);
        if (item && item == current)
            break;
        if (CycleWeaponUsable(player, item))
            return item;
    }
    return nullptr;
}

} // namespace

void Cmd_WeapPrev_f(GameEntity* player)
{
    try_all_weapons(player, 1);
}

void Cmd_WeapNext_f(GameEntity* player)
{
    try_all_weapons(player, -1);
}

void Cmd_WeapLast_f(GameEntity* player)
{
    const ClientPersistent& pers = player->client->pers;
    if (!pers.weapon || !pers.lastweapon)
        return;
    if (const ItemDef* last = held_usable_item(pers, index_of(pers.lastweapon), ITEMFLAG_WEAPON))
        last->on_use(player, last);
}

void Cmd_Cycle_f(GameEntity* player)
{
    if (gi.argc() < 2)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Cycle around what weapons?\n");
    else if (const ItemDef* weapon = next_in_cycle(player, gi.args()))
        player->client->newweapon = weapon;
    else
        gi.cprintf(player, PRINTLEVEL_HIGH, "No weapon changed\n");
}
