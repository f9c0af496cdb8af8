/*
 * Carries out the cheat commands. Cmd_Give_f matches the wish against a few group names and takes
 * anything else for an item's name. Simple counts are written straight into the inventory, while
 * the power armours and single items other than ammo go through give_as_placed_item, which stages
 * a real pickup. The god, notarget and noclip commands each flip one state and report the new one.
 */
#include "game/player/cheats.h"

#include "game/core/entities.h"
#include "game/items/ammo.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/roles.h"

#include <algorithm>

namespace {

constexpr int FULL_AMMO = 1000;
constexpr int FULL_JET_FUEL = 800;

// Leaves room for whatever is added to or taken from the number later.
constexpr int LARGEST_GIFT = 1'000'000'000;

bool has_number()
{
    // The command itself counts as a word: "give health 50" has three, and the number is the one
    // at index 2.
    return gi.argc() == 3;
}

int given_number()
{
    return std::clamp(parse_int(gi.argv(2)), -LARGEST_GIFT, LARGEST_GIFT);
}

void add_to_inventory(GameEntity* player, const ItemDef* item, int count)
{
    std::int32_t& held = player->client->pers.inventory[index_of(item)];
    // What is held is capped before the addition, not after it, so the sum cannot overflow: with a
    // billion held, one more gives 1,000,000,001, which fits 32 bits.
    held = std::min(held, LARGEST_GIFT) + count;
}

// Skips table entries that have no pickup function, so the callers' lambdas need to test only the
// item's kind.
template <typename Give>
void for_each_pickup(Give give)
{
    for (int index = 0; index < ITEM_COUNT; ++index) {
        if (const ItemDef* item = item_def(static_cast<ItemId>(index)); item->on_pickup)
            give(item);
    }
}

// Puts the item into the world and has the player pick it up, with all the rules of a pickup.
void give_as_placed_item(GameEntity* player, const ItemDef* item)
{
    GameEntity* gift = G_Spawn();
    if (item->spawn_classname)
        gift->classname = item->spawn_classname;
    // The spawn flags serve two calls in turn: this value is there for SpawnItem, and the dropped
    // mark replaces it before Touch_Item.
    gift->spawnflags = ITEMSPAWN_NO_RANDOM;
    SpawnItem(gift, item);
    // SpawnItem may have freed the entity, and then there is nothing to hand over.
    if (!gift->inuse)
        return;

    gift->spawnflags = ITEMSPAWN_DROPPED;
    Touch_Item(gift, player, {});
    // Whatever the touch leaves behind, for example after a refused pickup, must not stay in the
    // world.
    if (gift->inuse)
        G_FreeEdict(gift);
}

// A corpse with health would take pickups, and its respawn would wipe out a flag or a tech among them.
void give_health(GameEntity* player)
{
    if (player->dead_state == DEADSTATE_ALIVE)
        player->health = has_number() ? given_number() : player->max_health;
}

void give_weapons(GameEntity* player)
{
    for_each_pickup([player](const ItemDef* item) {
        if (item->item_flags & ITEMFLAG_WEAPON)
            add_to_inventory(player, item, 1);
    });
}

void give_ammo(GameEntity* player)
{
    for_each_pickup([player](const ItemDef* item) {
        if (item->item_flags & ITEMFLAG_AMMO)
            Add_Ammo(player, item, FULL_AMMO);
    });
}

void give_armor(GameEntity* player)
{
    auto& inventory = player->client->pers.inventory;
    // The lesser armours are emptied, so that the player ends up with body armour alone, filled to
    // its limit.
    inventory[ITEMID_JACKET_ARMOR] = 0;
    inventory[ITEMID_COMBAT_ARMOR] = 0;
    inventory[ITEMID_BODY_ARMOR] = item_def(ITEMID_BODY_ARMOR)->armor_info->limit_count;
}

void give_equipment(GameEntity* player)
{
    for_each_pickup([player](const ItemDef* item) {
        const ItemId id = index_of(item);
        const bool is_flag = id == ITEMID_RED_FLAG || id == ITEMID_BLUE_FLAG;
        // Counts are set and not added, so giving twice changes nothing. The jetpack gets fuel
        // instead of a 1, because its count is the number of frames it can still burn.
        if (!is_flag &&
            !(item->item_flags & (ITEMFLAG_WEAPON | ITEMFLAG_AMMO | ITEMFLAG_ARMOR | ITEMFLAG_TECH)))
            player->client->pers.inventory[id] = id == ITEMID_JETPACK ? FULL_JET_FUEL : 1;
    });
}

void give_all(GameEntity* player)
{
    give_health(player);
    give_weapons(player);
    give_ammo(player);
    give_armor(player);
    give_as_placed_item(player, item_def(ITEMID_POWER_SHIELD));
    give_as_placed_item(player, item_def(ITEMID_POWER_SCREEN));
    give_equipment(player);
}

void give_named_item(GameEntity* player)
{
    // The whole line is tried first, for names of several words. Only then does the first word
    // count alone, which leaves room for a number: "shells 50" is no item, but "shells" is.
    const ItemDef* item = FindItem(gi.args());
    if (!item)
        item = FindItem(gi.argv(1));

    // For ammo a number replaces the count, with negative ones raised to zero, and without a
    // number one pickup's amount is added. Other items ignore the number.
    if (!item)
        gi.cprintf(player, PRINTLEVEL_HIGH, "unknown item\n");
    else if (!item->on_pickup)
        gi.cprintf(player, PRINTLEVEL_HIGH, "non-pickup item\n");
    else if (!(item->item_flags & ITEMFLAG_AMMO))
        give_as_placed_item(player, item);
    else if (has_number())
        player->client->pers.inventory[index_of(item)] = std::max(given_number(), 0);
    else
        add_to_inventory(player, item, item->amount);
}

void report_switch(GameEntity* player, const char* name, bool is_on)
{
    gi.cprintf(player, PRINTLEVEL_HIGH, "%s %s\n", name, is_on ? "ON" : "OFF");
}

} // namespace

void Cmd_Give_f(GameEntity* player)
{
    // Group names must be the whole rest of the line, so "ammo 5" is looked up as an item instead.
    // Only health is matched by its first word, as a number may follow it.
    const char* wish = gi.args();
    if (gi.argc() < 2)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Give what?\n");
    else if (same_name(wish, "all"))
        give_all(player);
    else if (same_name(gi.argv(1), "health"))
        give_health(player);
    else if (same_name(wish, "weapons"))
        give_weapons(player);
    else if (same_name(wish, "ammo"))
        give_ammo(player);
    else if (same_name(wish, "armor"))
        give_armor(player);
    else
        give_named_item(player);
}

void Cmd_God_f(GameEntity* player)
{
    player->flags ^= ENTFLAG_GODMODE;
    report_switch(player, "godmode", player->flags & ENTFLAG_GODMODE);
}

void Cmd_Notarget_f(GameEntity* player)
{
    player->flags ^= ENTFLAG_NOTARGET;
    report_switch(player, "notarget", player->flags & ENTFLAG_NOTARGET);
}

void Cmd_Noclip_f(GameEntity* player)
{
    // A corpse must not walk: physics has no rule for one. Nor may an onlooker come down without joining.
    if (player->dead_state != DEADSTATE_ALIVE || is_onlooker(player))
        return;
    // Whatever the player's movement was before, switching noclip off leads to walking.
    player->movetype = player->movetype == MOVE_NOCLIP ? MOVE_WALK : MOVE_NOCLIP;
    report_switch(player, "noclip", player->movetype == MOVE_NOCLIP);
}
