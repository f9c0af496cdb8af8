/*
 * Adds to, caps and drops a player's ammunition. Counts rise through Add_Ammo, which takes the cap
 * from limit_of; a bandolier or a pack first raises the caps in client->pers from its own table
 * and then fills up through the same function. A pickup that returns false has left the player's
 * ammunition as it was, while one that returns true has also arranged the item's respawn.
 */
#include "game/items/ammo.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"

namespace {

constexpr float AMMO_RESPAWN_TIME = 30; // seconds
constexpr int OTHER_KIND_LIMIT = 200;

// By AmmoKind.
constexpr std::array LIMITS{&ClientPersistent::max_bullets, &ClientPersistent::max_shells,
                            &ClientPersistent::max_rockets, &ClientPersistent::max_grenades,
                            &ClientPersistent::max_cells,   &ClientPersistent::max_slugs};

// What a bandolier or a pack does for one kind of ammunition.
struct Pouch {
    ItemId ammo;
    int limit;
    bool filled = true; // with one pickup's worth
};

constexpr Pouch BANDOLIER[] = {
    {.ammo = ITEMID_BULLETS, .limit = 250},
    {.ammo = ITEMID_SHELLS, .limit = 150},
    {.ammo = ITEMID_CELLS, .limit = 250, .filled = false},
    {.ammo = ITEMID_SLUGS, .limit = 75, .filled = false},
};

constexpr Pouch PACK[] = {
    {.ammo = ITEMID_BULLETS, .limit = 300}, {.ammo = ITEMID_SHELLS, .limit = 200},
    {.ammo = ITEMID_CELLS, .limit = 300},   {.ammo = ITEMID_GRENADES, .limit = 100},
    {.ammo = ITEMID_ROCKETS, .limit = 100}, {.ammo = ITEMID_SLUGS, .limit = 100},
};

int limit_of(const GameEntity* player, const ItemDef* item)
{
    // The cast makes a negative kind_tag huge, so it fails the range test below and gets
    // OTHER_KIND_LIMIT, like a tag past the end of LIMITS.
    const auto kind = static_cast<std::size_t>(item->kind_tag);
    return kind < LIMITS.size() ? player->client->pers.*LIMITS[kind] : OTHER_KIND_LIMIT;
}

bool take_pouches(GameEntity* ent, GameEntity* player, std::span<const Pouch> pouches)
{
    for (const Pouch& pouch : pouches) {
        const ItemDef* ammo = item_def(pouch.ammo);
        std::int32_t& limit = player->client->pers.*LIMITS[ammo->kind_tag];
        // A limit never falls: a bandolier taken after a pack leaves bullets at 300, not 250. It
        // is raised before the filling, so that a player who was full at the old limit has room.
        limit = std::max(limit, pouch.limit);
        if (pouch.filled)
            Add_Ammo(player, ammo, ammo->amount);
    }
    respawn_in_deathmatch(ent);
    return true;
}

} // namespace

bool Add_Ammo(GameEntity* player, const ItemDef* item, int count)
{
    if (!is_player(player) || !item)
        return false;
    const int limit = limit_of(player, item);
    if (count_held(player, item) == limit)
        return false;
    add_up_to(count_held(player, item), count, limit);
    return true;
}

bool Pickup_Ammo(GameEntity* ent, GameEntity* player)
{
    const ItemDef* item = ent->item;
    const bool is_weapon = (item->item_flags & ITEMFLAG_WEAPON) != 0;
    // Has to be read before Add_Ammo changes the count.
    const bool had_none = count_held(player, item) == 0;
    if (!Add_Ammo(player, item,
                  is_weapon && dmflag(DMFLAG_INFINITE_AMMO) ? INFINITE_AMMO_AMOUNT : worth_of(ent)))
        return false;

    const ItemDef* in_hand = player->client->pers.weapon;
    // In deathmatch a first pickup comes to hand just when the blaster is held, so it does not
    // interrupt the use of a better weapon.
    if (is_weapon && had_none && in_hand != item && (!deathmatch || in_hand == item_def(ITEMID_BLASTER)))
        player->client->newweapon = item;
    respawn_in_deathmatch(ent, AMMO_RESPAWN_TIME);
    return true;
}

void Drop_Ammo(GameEntity* player, const ItemDef* item)
{
    const ItemDef* in_hand = player->client->pers.weapon;
    // Refuses to drop the last portion of the grenades in use. With an amount of 5, a player
    // holding 5 keeps them, and one holding 6 drops 5 and can still throw 1.
    const bool grenade_in_hand = in_hand && in_hand->kind_tag == AMMOKIND_GRENADES;
    if (grenade_in_hand && item->kind_tag == AMMOKIND_GRENADES && count_held(player, item) <= item->amount)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Can't drop current weapon\n");
    else
        drop_portion(player, item, item->amount);
}

bool Pickup_Bandolier(GameEntity* ent, GameEntity* player)
{
    return take_pouches(ent, player, BANDOLIER);
}

bool Pickup_Pack(GameEntity* ent, GameEntity* player)
{
    return take_pouches(ent, player, PACK);
}
