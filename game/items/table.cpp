/*
 * Finds rows of the item table and registers with the engine the assets that a row names. Searches
 * by name walk itemlist from its start and take the first match, while a number is checked against
 * its range and used as the index. PrecacheItem goes through the files of one item, then those of
 * its first ammunition, then the item's space-separated list of further assets.
 */
#include "game/items/table.h"

#include "game/core/text.h"
#include "game/items/placement.h"
#include "game/records/globals.h"

#include <algorithm>

namespace {

constexpr std::size_t MIN_ASSET_NAME = 5;
// The longest name still leaves room for the final zero in the buffer of 64.
constexpr std::size_t MAX_ASSET_NAME = 63;

const ItemDef* find_by(const char* ItemDef::*field, std::string_view text)
{
    for (const ItemDef& item : itemlist) {
        if (same_name(item.*field, text))
            return &item;
    }
    return nullptr;
}

void precache_by_ending(std::string_view asset)
{
    char name[MAX_ASSET_NAME + 1];
    copy_text(name, asset);
    if (asset.ends_with("md2") || asset.ends_with("sp2"))
        gi.modelindex(name);
    else if (asset.ends_with("wav"))
        gi.soundindex(name);
    else if (asset.ends_with("pcx"))
        gi.imageindex(name);
}

void precache_listed_assets(const ItemDef* item)
{
    std::string_view rest = or_empty(item->precache_list);
    while (!rest.empty()) {
        const std::string_view asset = rest.substr(0, rest.find(' '));
        // Two spaces in a row give an empty asset, which is refused here too.
        if (asset.size() < MIN_ASSET_NAME || asset.size() > MAX_ASSET_NAME)
            gi.error("PrecacheItem: %s has bad precache string", or_empty(item->spawn_classname));
        precache_by_ending(asset);
        // "a.wav b.md2" loses six characters, the first name and its space. No space follows the
        // last name, so min keeps the cut within the view.
        rest.remove_prefix(std::min(asset.size() + 1, rest.size()));
    }
}

} // namespace

void InitItems()
{
    game.item_count = ITEM_COUNT;
    allow_all_drops();
}

void SetItemNames()
{
    for (int index = 0; index < ITEM_COUNT; ++index)
        gi.configstring(CONFIG_ITEM_NAMES + index, or_empty(itemlist[index].display_name));
}

const ItemDef* FindItem(std::string_view display_name)
{
    return find_by(&ItemDef::display_name, display_name);
}

const ItemDef* FindItemByClassname(std::string_view classname)
{
    return find_by(&ItemDef::spawn_classname, classname);
}

const ItemDef* GetItemByIndex(int index)
{
    // Both empty rows of the table fall outside this range.
    return index > ITEMID_NONE && index < ITEM_COUNT ? &itemlist[index] : nullptr;
}

void PrecacheItem(const ItemDef* item)
{
    // This also ends the recursion at an item without ammunition, for which ammo_of is null.
    if (!item)
        return;
    if (item->pickup_sound_file)
        gi.soundindex(item->pickup_sound_file);
    if (item->world_model_file)
        gi.modelindex(item->world_model_file);
    if (item->view_model_file)
        gi.modelindex(item->view_model_file);
    if (item->icon_image)
        gi.imageindex(item->icon_image);

    // Hand grenades are their own ammunition.
    if (const ItemDef* ammo = ammo_of(item); ammo != item)
        PrecacheItem(ammo);
    precache_listed_assets(item);
}
