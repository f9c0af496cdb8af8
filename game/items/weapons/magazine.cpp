#include "game/items/weapons/magazine.h"

#include "game/core/cvars.h"
#include "game/core/sound.h"
#include "game/items/weapons/switching.h"
#include "game/records/globals.h"

#include <algorithm>

namespace {

constexpr float CLICK_INTERVAL = 1; // seconds

bool slot_holds(const ClientRecord* client, int slot, int count)
{
    return slot == 0 || client->pers.inventory[slot] >= count;
}

void take_from_slot(ClientRecord* client, int slot, int count)
{
    if (slot != 0)
        client->pers.inventory[slot] = std::max(client->pers.inventory[slot], count) - count;
}

} // namespace

bool has_ammo(const GameEntity* player, int count)
{
    return slot_holds(player->client, player->client->ammoslot, count);
}

bool has_ammo2(const GameEntity* player, int count)
{
    return slot_holds(player->client, player->client->ammo2slot, count);
}

bool has_ammo_for_shot(const GameEntity* player)
{
    const ItemDef* weapon = player->client->pers.weapon;
    return has_ammo(player, weapon->amount) && has_ammo2(player, weapon->amount2);
}

void spend_ammo(GameEntity* player, int count, int count2)
{
    if (dmflag(DMFLAG_INFINITE_AMMO))
        return;
    take_from_slot(player->client, player->client->ammoslot, count);
    take_from_slot(player->client, player->client->ammo2slot, count2);
}

void spend_ammo_for_shot(GameEntity* player)
{
    if (const ItemDef* weapon = player->client->pers.weapon)
        spend_ammo(player, weapon->amount, weapon->amount2);
}

void answer_no_ammo(GameEntity* player)
{
    if (level.level_time >= player->next_pain_time) {
        play_sound(player, CHANNEL_VOICE, "weapons/noammo.wav");
        player->next_pain_time = level.level_time + CLICK_INTERVAL;
    }
    NoAmmoWeaponChange(player);
}
