/*
 * Keeps a player's body armor and switches power armor on and off. Body armor is a count in the
 * inventory under one of three item ids, and a pickup merges what is found into what ArmorIndex
 * reports as worn, using the values of the player's class. Power armor is an inventory count plus
 * a flag on the entity: the count says what is owned, the flag what is running. The shield and the
 * screen share their pickup, toggle and drop code and differ in flag and message.
 */
#include "game/items/armor.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/classes/class_table.h"

namespace {

constexpr int SHARD_POINTS = 2;
constexpr float ARMOR_RESPAWN_TIME = 20; // seconds
constexpr std::uint32_t ANY_POWER_ARMOR = ENTFLAG_POWER_SHIELD | ENTFLAG_POWER_SCREEN;

// What points of a weaker armor are worth in a stronger one. A class may have armors that absorb nothing.
int converted_points(int points, const ArmorInfo& from, const ArmorInfo& to)
{
    // With the basic values 50 jacket points are worth 50 * 0.3 / 0.6 = 25 combat points, and 25
    // are worth 12, the half being cut off. The test for 0 avoids a division by zero and carries
    // points over one for one.
    const float ratio = to.normal_absorb == 0 ? 1 : from.normal_absorb / to.normal_absorb;
    return truncated(static_cast<float>(points) * ratio);
}

// The player keeps the stronger kind, topped up with the weaker. False when the kind held is already at its
// limit; a weaker armor that is worth no points of it is taken all the same.
bool combine_armor(GameEntity* player, ItemId worn_id, ItemId found_id)
{
    const ArmorInfo& worn = armor_values(player, worn_id);
    const ArmorInfo& found = armor_values(player, found_id);
    const int worn_points = count_held(player, worn_id);

    // Finding the same kind again takes the lower branch, where the ratio is 1 and the full
    // pickup_count counts.
    if (found.normal_absorb > worn.normal_absorb) {
        int points = found.pickup_count;
        add_up_to(points, converted_points(worn_points, worn, found), found.limit_count);
        // Nothing may remain of the weaker kind: ArmorIndex looks for the jacket first and would
        // go on reporting it as worn.
        count_held(player, worn_id) = 0;
        count_held(player, found_id) = points;
        return true;
    }

    // Points can stand above the limit, because a shard is added without the class's limit being
    // passed.
    if (worn_points >= worn.limit_count)
        return false;
    int points = worn_points;
    add_up_to(points, converted_points(found.pickup_count, found, worn), worn.limit_count);
    count_held(player, worn_id) = points;
    return true;
}

// Either item switches off whichever of the two is running.
void toggle_power_armor(GameEntity* player, std::uint32_t flag, const char* no_cells_message)
{
    // Switching off comes first and needs no cells. A flag is set here just when neither was, so
    // the shield and the screen do not run together; going from one to the other takes two uses.
    if (player->flags & ANY_POWER_ARMOR) {
        player->flags &= ~ANY_POWER_ARMOR;
        play_sound(player, CHANNEL_AUTO, "misc/power2.wav");
    } else if (count_held(player, ITEMID_CELLS) == 0) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "%s", no_cells_message);
    } else {
        player->flags |= flag;
        play_sound(player, CHANNEL_AUTO, "misc/power1.wav");
    }
}

void drop_power_armor(GameEntity* player, const ItemDef* item, std::uint32_t flag)
{
    // Dropping the last one must switch it off, or its flag would outlive the item. The flag is
    // tested first because on_use is a toggle and could switch on an armor that is idle. With two
    // held, the one that remains keeps running.
    if ((player->flags & flag) && count_held(player, item) == 1)
        item->on_use(player, item);
    Drop_General(player, item);
}

} // namespace

ItemId ArmorIndex(const GameEntity* ent)
{
    if (!ent->client)
        return ITEMID_NONE;
    // The first kind with points wins, so the rest of the code relies on a player having points in
    // one kind at a time.
    for (const ItemId armor : {ITEMID_JACKET_ARMOR, ITEMID_COMBAT_ARMOR, ITEMID_BODY_ARMOR}) {
        if (ent->client->pers.inventory[armor] > 0)
            return armor;
    }
    return ITEMID_NONE;
}

const ArmorInfo& armor_values(const GameEntity* player, ItemId armor)
{
    const PlayerClassDef& player_class = class_of(player->client);
    // The item must have an armor_info, which is read unchecked. Whatever is neither jacket nor
    // combat counts as body armor.
    switch (item_def(armor)->armor_info->armor_kind) {
    case ARMORKIND_JACKET:
        return player_class.jacketarmor;
    case ARMORKIND_COMBAT:
        return player_class.combatarmor;
    default:
        return player_class.bodyarmor;
    }
}

PowerArmorKind PowerArmorType(const GameEntity* ent)
{
    if (!ent->client)
        return POWERARMOR_NONE;
    if (ent->flags & ENTFLAG_POWER_SHIELD)
        return POWERARMOR_SHIELD;
    return ent->flags & ENTFLAG_POWER_SCREEN ? POWERARMOR_SCREEN : POWERARMOR_NONE;
}

bool Pickup_Armor(GameEntity* ent, GameEntity* player)
{
    const ItemId worn = ArmorIndex(player);
    const ItemId found = index_of(ent->item);
    // Shards come first, as they have no class values to look up. They strengthen whatever is
    // worn, and without any armor they start a jacket of 2 points.
    if (ent->item->kind_tag == ARMORKIND_SHARD)
        add_up_to(count_held(player, worn == ITEMID_NONE ? ITEMID_JACKET_ARMOR : worn), SHARD_POINTS);
    else if (worn == ITEMID_NONE)
        count_held(player, found) = armor_values(player, found).pickup_count;
    else if (!combine_armor(player, worn, found))
        return false;

    respawn_in_deathmatch(ent, ARMOR_RESPAWN_TIME);
    return true;
}

bool Pickup_PowerArmor(GameEntity* ent, GameEntity* player)
{
    // Read before the count goes up. A second one must not reach on_use below, where the toggle
    // would switch off a running armor.
    const bool had_none = count_held(player, ent->item) == 0;
    add_up_to(count_held(player, ent->item), 1);
    respawn_in_deathmatch(ent);
    if (deathmatch && had_none)
        ent->item->on_use(player, ent->item);
    return true;
}

void Use_PowerArmor(GameEntity* player, const ItemDef*)
{
    toggle_power_armor(player, ENTFLAG_POWER_SHIELD, "No cells for power armor.\n");
}

void Drop_PowerArmor(GameEntity* player, const ItemDef* item)
{
    drop_power_armor(player, item, ENTFLAG_POWER_SHIELD);
}

// A function of its own, because DMFLAG_NO_ARMOR goes by the pickup and leaves the screen in the game.
bool Pickup_PowerScreen(GameEntity* ent, GameEntity* player)
{
    return Pickup_PowerArmor(ent, player);
}

void Use_PowerScreen(GameEntity* player, const ItemDef*)
{
    toggle_power_armor(player, ENTFLAG_POWER_SCREEN, "No cells for power screen.\n");
}

void Drop_PowerScreen(GameEntity* player, const ItemDef* item)
{
    drop_power_armor(player, item, ENTFLAG_POWER_SCREEN);
}
