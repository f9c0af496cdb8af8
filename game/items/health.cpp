/*
 * Places health items and MediPaks in the map, decides what a player gains from taking or using
 * them, and wears the surplus of a mega health off again. The spawn functions all go through
 * place_healing, which stores the points in count, and the pickups read them back through
 * worth_of. A timed item stays hidden, with its taker as owner, while its think takes the surplus
 * away, and only then comes back. MediPaks go into the inventory as doses instead, to be turned
 * into health one for one.
 */
#include "game/items/health.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/ctf/techs.h"
#include "game/player/inventory.h"

namespace {

constexpr int SMALL_POINTS = 2;
constexpr int NORMAL_POINTS = 10;
constexpr int LARGE_POINTS = 25;
constexpr int MEGA_POINTS = 100;
constexpr int MEGA_STYLE = HEALTHSTYLE_IGNORE_MAX | HEALTHSTYLE_TIMED;

constexpr int TOO_HEALTHY_FOR_MEGA = 250;
constexpr double OVERHEAL_FACTOR = 2.5; // of the maximum
constexpr int ANCIENT_HEAD_BONUS = 2;   // on the maximum
constexpr int ADRENALINE_BONUS = 1;

constexpr int MEDIPAK_DOSES = 100;
constexpr int MAX_DOSES = 200;

// Seconds.
constexpr float HEALTH_RESPAWN_TIME = 30;
constexpr float MEGA_GRACE_TIME = 5;
constexpr float MEGA_WEAR_INTERVAL = 1; // for each point
constexpr float MEGA_RESPAWN_TIME = 20; // after it has worn off
constexpr float MEDIPAK_RESPAWN_TIME = 60;

// False when the entity was freed instead.
bool place_healing(GameEntity* self, ItemId id, int count)
{
    if (deathmatch && dmflag(DMFLAG_NO_HEALTH)) {
        G_FreeEdict(self);
        return false;
    }
    self->count = count;
    SpawnItem(self, item_def(id));
    return self->inuse;
}

// All sizes share one row, which has no model.
bool place_health_box(GameEntity* self, const char* model, int points)
{
    self->model = model;
    if (!place_healing(self, ITEMID_HEALTH, points))
        return false;
    gi.soundindex(health_sound(points));
    return true;
}

// Each point is a chance in a hundred of putting the fire out, and failing that a second less of it.
void soothe_burn(GameEntity* player, int points)
{
    if (player->burn_until == 0)
        return;
    if (random_below(100) < points)
        player->burn_until = 0;
    else
        player->burn_until -= static_cast<float>(points);
}

void MegaHealth_think(GameEntity* self)
{
    GameEntity* taker = self->owner;
    // One point goes at each think: from 150 with a maximum of 100 this takes 50 of them. It ends
    // early when the taker is gone, is hurt down to the maximum or gains regeneration, and then
    // the item's return is booked.
    if (exists(taker) && taker->health > taker->max_health && !CTFHasRegeneration(taker)) {
        --taker->health;
        think_again(self, MEGA_WEAR_INTERVAL);
    } else if (!respawn_in_deathmatch(self, MEGA_RESPAWN_TIME)) {
        G_FreeEdict(self);
    }
}

void cut_to_overheal_limit(GameEntity* player)
{
    player->health = std::min(player->health, truncated(OVERHEAL_FACTOR * player->max_health));
}

} // namespace

void SP_item_health(GameEntity* self)
{
    place_health_box(self, "models/items/healing/medium/tris.md2", NORMAL_POINTS);
}

void SP_item_health_small(GameEntity* self)
{
    // The style may be written only while the entity is still in use.
    if (place_health_box(self, "models/items/healing/stimpack/tris.md2", SMALL_POINTS))
        self->style = HEALTHSTYLE_IGNORE_MAX;
}

void SP_item_health_large(GameEntity* self)
{
    place_health_box(self, "models/items/healing/large/tris.md2", LARGE_POINTS);
}

void SP_item_health_mega(GameEntity* self)
{
    if (!place_healing(self, ITEMID_MEGA_HEALTH, MEGA_POINTS))
        return;
    gi.soundindex(health_sound(MEGA_POINTS));
    self->style = MEGA_STYLE;
}

void SP_item_medipak(GameEntity* self)
{
    place_healing(self, ITEMID_MEDIPAK, MEDIPAK_DOSES);
}

const char* health_sound(int points)
{
    switch (points) {
    case SMALL_POINTS:
        return "items/s_health.wav";
    case NORMAL_POINTS:
        return "items/n_health.wav";
    case LARGE_POINTS:
        return "items/l_health.wav";
    default:
        return "items/m_health.wav";
    }
}

void overheal(GameEntity* player, int points)
{
    add_up_to(player->health, points);
    cut_to_overheal_limit(player);
}

bool Pickup_Health(GameEntity* ent, GameEntity* player)
{
    const int points = worth_of(ent);
    // The count decides, not the class: 100 points make any health item a mega.
    if (points == MEGA_POINTS)
        ent->style = MEGA_STYLE;

    const bool ignores_maximum = (ent->style & HEALTHSTYLE_IGNORE_MAX) != 0;
    const bool is_hurt = player->health < player->max_health;
    const bool is_burning = player->burn_until >= level.level_time;
    if (!ignores_maximum && !is_hurt && !is_burning)
        return false;

    soothe_burn(player, points);
    const bool is_mega = points > LARGE_POINTS;
    if (is_mega && player->health >= TOO_HEALTHY_FOR_MEGA)
        return false;

    // A player who is merely burning gets no points. The capped add must not run for him, since
    // add_up_to also cuts down: 150 with a maximum of 100 would drop to 100.
    if (ignores_maximum)
        add_up_to(player->health, points);
    else if (is_hurt)
        add_up_to(player->health, points, player->max_health);
    // For a maximum of 100, 240 + 100 is cut from 340 to 250.
    if (is_mega)
        cut_to_overheal_limit(player);

    // The owner is the one whom MegaHealth_think wears down. A taker with regeneration keeps his
    // surplus, and the item returns after the time of ordinary health.
    if ((ent->style & HEALTHSTYLE_TIMED) && !CTFHasRegeneration(player)) {
        ent->owner = player;
        keep_hidden(ent);
        set_think(ent, saved<MegaHealth_think>, MEGA_GRACE_TIME);
    } else {
        respawn_in_deathmatch(ent, HEALTH_RESPAWN_TIME);
    }
    return true;
}

bool Pickup_AncientHead(GameEntity* ent, GameEntity* player)
{
    add_up_to(player->max_health, ANCIENT_HEAD_BONUS);
    player->burn_until = 0;
    respawn_in_deathmatch(ent);
    return true;
}

bool Pickup_Adrenaline(GameEntity* ent, GameEntity* player)
{
    player->burn_until = 0;
    if (!deathmatch)
        add_up_to(player->max_health, ADRENALINE_BONUS);
    // The maximum is raised first, so outside deathmatch a full 100 becomes 101. A surplus above
    // the maximum is kept.
    player->health = std::max(player->health, player->max_health);
    respawn_in_deathmatch(ent);
    return true;
}

bool Pickup_MediPak(GameEntity* ent, GameEntity* player)
{
    std::int32_t& doses = count_held(player, ent->item);
    if (doses >= MAX_DOSES)
        return false;
    add_up_to(doses, worth_of(ent), MAX_DOSES);
    respawn_in_deathmatch(ent, MEDIPAK_RESPAWN_TIME);
    return true;
}

void Use_MediPak(GameEntity* player, const ItemDef* item)
{
    std::int32_t& doses = count_held(player, item);
    // Subtracted as double, so that extreme values cannot overflow. At 70 of 100 with 20 doses the
    // dose is 20; at or above the maximum it is 0 or less, and nothing is used up.
    const int missing = truncated(static_cast<double>(player->max_health) - player->health);
    const int dose = std::min(missing, doses);
    if (dose <= 0)
        return;
    doses -= dose;
    player->health += dose;
    ValidateSelectedItem(player);
    play_sound(player, CHANNEL_ITEM, "items/l_health.wav");
}

void Drop_MediPak(GameEntity* player, const ItemDef* item)
{
    drop_portion(player, item, item->amount);
}
