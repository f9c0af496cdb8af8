// What happens when a player touches an item.
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random_weapons.h"
#include "game/core/sound.h"
#include "game/core/targets.h"
#include "game/items/health.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"

namespace {

constexpr float PICKUP_FLASH_ALPHA = 0.25F;
constexpr float PICKUP_SHOW_TIME = 3; // seconds

// The entry of the random-weapon table that decides at the touch what the item is; null for a plain item.
const RandomWeaponEntry* pickup_entry(const GameEntity* ent)
{
    const RandomWeaponEntry& entry = wrndtbl[index_of(ent->item)];
    return !is_dropped(ent) && acts_at_pickup(entry.mode) ? &entry : nullptr;
}

// For ITEM_UPGRADE this is the choice the player holds least of, and the first of them on a tie:
// holdings of 2, 0 and 0 give the second choice. The list must not be empty there, which
// Touch_Item checks beforehand.
const ItemDef* choice_for(GameEntity* player, const RandomWeaponEntry& entry)
{
    if (entry.mode == ITEM_UPGRADE)
        return std::ranges::min(entry.choices(), {},
                                [=](const ItemDef* item) { return count_held(player, item); });

    // A class index outside the row falls back to the first entry. With a count of 3, class 2
    // takes perm[2], while classes 3 and -1 take perm[0].
    const int class_index = player->client->resp.classindex;
    const bool by_class =
        entry.mode == ITEM_CLASS && enableclass && class_index >= 0 && class_index < entry.count;
    return entry.perm[by_class ? class_index : 0];
}

// A pickup reads its row from the entity, and may free that.
bool pick_up_as(GameEntity* ent, const ItemDef* item, GameEntity* player)
{
    // ITEM_GIVE calls this several times for one entity, and an earlier pickup may have freed it.
    if (!ent->inuse || !item->on_pickup)
        return false;
    ent->item = item;
    return item->on_pickup(ent, player);
}

void announce_pickup(GameEntity* player, const ItemDef* item, int count)
{
    ClientRecord* client = player->client;
    const ItemId id = index_of(item);
    client->pickupalpha = PICKUP_FLASH_ALPHA;
    client->ps.stats[STAT_PICKUPPIC] = static_cast<std::int16_t>(gi.imageindex(item->icon_image));
    client->ps.stats[STAT_PICKUPNAME] = static_cast<std::int16_t>(CONFIG_ITEM_NAMES + id);
    client->pickupshowuntil = level.level_time + PICKUP_SHOW_TIME;

    // A powerup that was used up during its own pickup leaves a count of 0 and is not selected.
    if (item->on_use && count_held(player, id) > 0) {
        client->pers.selecteditem = id;
        client->ps.stats[STAT_ITEMINDEX] = static_cast<std::int16_t>(id);
    }
    play_sound(player, CHANNEL_ITEM,
               item->on_pickup == Pickup_Health ? health_sound(count) : item->pickup_sound_file);
}

void use_targets_once(GameEntity* ent, GameEntity* player)
{
    if (!ent->inuse || (ent->spawnflags & ITEMSPAWN_TARGETS_USED))
        return;
    // Marked before the targets fire, so that another touch cannot fire them again.
    ent->spawnflags |= ITEMSPAWN_TARGETS_USED;
    G_UseTargets(ent, player);
}

void remove_taken_item(GameEntity* ent)
{
    if (coop && (ent->item->item_flags & ITEMFLAG_STAY_COOP) && !is_dropped(ent))
        return;
    // keep_hidden sets this flag during the pickup to say that the entity will come back. It is
    // cleared here so that it speaks for one pickup only.
    if (ent->flags & ENTFLAG_RESPAWN)
        ent->flags &= ~ENTFLAG_RESPAWN;
    else
        G_FreeEdict(ent);
}

} // namespace

void Touch_Item(GameEntity* ent, GameEntity* other, const Contact&)
{
    if (!is_player(other) || other->health <= 0 || !ent->item || !ent->item->on_pickup)
        return;

    // A table that stopped being read at a bad count can leave such an entry without choices.
    const RandomWeaponEntry* entry = pickup_entry(ent);
    if (entry && entry->choices().empty())
        return;
    const ItemDef* item = entry ? choice_for(other, *entry) : ent->item;
    // The touch changes ent->item for the callbacks. Going back to the placed item lets the table
    // choose anew for the next player.
    const ItemDef* afterwards = entry && ent->placed_item ? ent->placed_item : ent->item;
    // Read now because the pickup may free the entity, and the health sound depends on it.
    const int count = ent->count;

    // The extras are given without an announcement, and their results are ignored. Only the main
    // item below decides whether the entity counts as taken.
    if (entry && entry->mode == ITEM_GIVE) {
        for (const ItemDef* extra : entry->choices().subspan(1))
            pick_up_as(ent, extra, other);
    }
    const bool taken = pick_up_as(ent, item, other);
    if (taken)
        announce_pickup(other, item, count);
    // The targets fire even if the player had no room for the item.
    if (item->on_pickup)
        use_targets_once(ent, other);

    if (!ent->inuse)
        return;
    // Must precede remove_taken_item, whose ITEMFLAG_STAY_COOP test should see the lasting item
    // and not the one chosen for this player.
    ent->item = afterwards;
    if (taken)
        remove_taken_item(ent);
}
