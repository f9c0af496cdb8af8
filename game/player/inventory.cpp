/*
 * Answers the inventory keys and commands from the counts in pers.inventory and the index in
 * pers.selecteditem. Commands that name an item look it up from their arguments, the others bring
 * the selection up to date first, and both go on to use_item or drop_item, which make the checks
 * and hand over to the item's own callback. An open menu takes the next, previous, use and
 * inventory keys before the inventory does.
 */
#include "game/player/inventory.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/chase.h"
#include "game/player/classes/class_menus.h"
#include "game/player/classes/class_table.h"
#include "game/player/ctf/join_menu.h"
#include "game/player/ctf/techs.h"
#include "game/player/menu.h"
#include "game/player/roles.h"
#include "game/player/scanner.h"

namespace {

void step_selection(ClientPersistent& pers, int direction, std::uint32_t kinds)
{
    // Tries the slots in turn, beginning beside the present selection. The last step, MAX_ITEMS,
    // comes back to the starting slot, so a sole usable item stays selected.
    for (int steps = 1; steps <= MAX_ITEMS; ++steps) {
        const int index = index_after(pers.selecteditem, direction * steps);
        if (held_usable_item(pers, index, kinds)) {
            pers.selecteditem = index;
            return;
        }
    }
    pers.selecteditem = NO_SELECTION;
}

// Null when there is nothing to select.
const ItemDef* selected_item(GameEntity* player)
{
    // The selected item may have run out since it was chosen; then the next usable one held takes
    // its place.
    ValidateSelectedItem(player);
    return GetItemByIndex(player->client->pers.selecteditem);
}

// The item that the command's arguments name; the player is told when there is none.
const ItemDef* named_item(GameEntity* player, const char* question)
{
    if (gi.argc() < 2) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "%s", question);
        return nullptr;
    }
    const ItemDef* item = FindItem(gi.args());
    if (!item)
        gi.cprintf(player, PRINTLEVEL_HIGH, "unknown item: %s\n", gi.args());
    return item;
}

// In the next three, name is what the player called the item.
bool check_holds(GameEntity* player, const ItemDef* item, const char* name)
{
    const bool holds = player->client->pers.inventory[index_of(item)] != 0;
    if (!holds)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Out of item: %s\n", name);
    return holds;
}

void use_item(GameEntity* player, const ItemDef* item, const char* name)
{
    // An item without a use is reported as such even if the player has none of it.
    if (!item->on_use)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Item is not usable.\n");
    else if (check_holds(player, item, name))
        item->on_use(player, item);
}

void drop_item(GameEntity* player, const ItemDef* item, const char* name)
{
    // The initial weapon is refused before anything else, even if its kind can be dropped.
    if (item == GetInitialWeapon(player))
        gi.cprintf(player, PRINTLEVEL_HIGH, "%s is your initial weapon.\nYou can't drop it.\n", name);
    else if (!can_be_dropped(item))
        gi.cprintf(player, PRINTLEVEL_HIGH, "Item is not dropable.\n");
    else if (check_holds(player, item, name))
        item->on_drop(player, item);
}

bool check_dropping_allowed(GameEntity* player)
{
    if (!dropitems)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Dropping items is disabled on this server.\n");
    return static_cast<bool>(dropitems);
}

void drop_tech(GameEntity* player)
{
    // The word "tech" names no single item, so the one being carried is looked up instead.
    if (const ItemDef* tech = CTFWhat_Tech(player))
        tech->on_drop(player, tech);
    else
        gi.cprintf(player, PRINTLEVEL_HIGH, "You don't have any Tech\n");
}

void show_inventory(GameEntity* player)
{
    ClientRecord* client = player->client;
    client->inventoryopen = true;
    gi.WriteByte(MSG_INVENTORY);
    // The client expects a count for every slot, in order, so zeros are sent too.
    for (const int count : client->pers.inventory)
        gi.WriteShort(count);
    gi.unicast(player, true);
    put_scanner_away(client);
}

} // namespace

int index_after(int index, int steps)
{
    // Unsigned arithmetic avoids a negative remainder on a step back. It needs MAX_ITEMS to be a
    // power of two: with 256, one step back from 0 is 4294967295, and the remainder is 255.
    return static_cast<int>((static_cast<unsigned>(index) + static_cast<unsigned>(steps)) % MAX_ITEMS);
}

const ItemDef* held_usable_item(const ClientPersistent& pers, int index, std::uint32_t kinds)
{
    const ItemDef* item = GetItemByIndex(index);
    if (!item || !item->on_use || pers.inventory[index] == 0)
        return nullptr;
    // ANY_ITEM is tested by itself because an item with no flags set would fail even a mask of all
    // ones.
    return kinds == ANY_ITEM || (item->item_flags & kinds) ? item : nullptr;
}

void SelectNextItem(GameEntity* player, std::uint32_t kinds)
{
    if (player->client->menuhandle)
        PMenu_Next(player);
    else if (player->client->chasedplayer)
        ChaseNext(player);
    else
        step_selection(player->client->pers, 1, kinds);
}

void SelectPrevItem(GameEntity* player, std::uint32_t kinds)
{
    if (player->client->menuhandle)
        PMenu_Prev(player);
    else if (player->client->chasedplayer)
        ChasePrev(player);
    else
        step_selection(player->client->pers, -1, kinds);
}

void ValidateSelectedItem(GameEntity* player)
{
    ClientPersistent& pers = player->client->pers;
    if (pers.selecteditem == NO_SELECTION)
        return;
    // The index is checked before it is used on the inventory. NO_SELECTION has already returned
    // above, so gaining an item does not select it here.
    if (!GetItemByIndex(pers.selecteditem) || pers.inventory[pers.selecteditem] == 0)
        step_selection(pers, 1, ANY_ITEM);
}

void Cmd_Inven_f(GameEntity* player)
{
    ClientRecord* client = player->client;
    client->scoresopen = false;
    client->helpopen = false;

    // The first case that fits decides: close the menu, close the inventory, offer the teams or
    // the classes, or else show the inventory.
    if (client->menuhandle) {
        PMenu_Close(player);
        client->chaserefresh = true;
    } else if (client->inventoryopen) {
        client->inventoryopen = false;
    } else if (ctf && client->resp.teamnum <= TEAM_NONE) {
        CTFOpenJoinMenu(player);
    } else if (enableclass && player->movetype == MOVE_NOCLIP) {
        ClassOpenJoinMenu(player);
    } else {
        show_inventory(player);
    }
}

void Cmd_Use_f(GameEntity* player)
{
    if (const ItemDef* item = named_item(player, "Use what?\n"))
        use_item(player, item, gi.args());
}

void Cmd_Drop_f(GameEntity* player)
{
    if (!check_dropping_allowed(player))
        return;
    if (same_name(gi.args(), "tech"))
        drop_tech(player);
    else if (const ItemDef* item = named_item(player, "Drop what?\n"))
        drop_item(player, item, gi.args());
}

void Cmd_InvUse_f(GameEntity* player)
{
    // Comes before the test for onlookers, so that they can still choose from a menu.
    if (player->client->menuhandle) {
        PMenu_Select(player);
        return;
    }
    if (is_onlooker(player))
        return;

    if (const ItemDef* item = selected_item(player))
        use_item(player, item, or_empty(item->display_name));
    else
        gi.cprintf(player, PRINTLEVEL_HIGH, "No item to use.\n");
}

void Cmd_InvDrop_f(GameEntity* player)
{
    if (!check_dropping_allowed(player))
        return;
    if (const ItemDef* item = selected_item(player))
        drop_item(player, item, or_empty(item->display_name));
    else
        gi.cprintf(player, PRINTLEVEL_HIGH, "No item to drop.\n");
}
