/*
 * Changing weapons takes two stages. Picking up, choosing or running out of ammo only writes
 * newweapon; ChangeWeapon later makes it the current weapon, resets what belonged to the old one
 * and starts the raising at gun frame 0. From there the weapon's own step function carries on.
 */
#include "game/items/weapons/switching.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/ammo.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/items/weapons/thrown.h"
#include "game/player/animation.h"
#include "game/player/classes/class_table.h"

namespace {

constexpr float WEAPON_RESPAWN_TIME = 30; // seconds

// The player model draws a weapon with a pain animation.
constexpr PlayerAnimation DRAW{62, 65};
constexpr PlayerAnimation DUCKED_DRAW{169, 172};

// In order of preference: NoAmmoWeaponChange takes the first that will do.
constexpr ItemId FALLBACK_WEAPONS[] = {ITEMID_RAILGUN,    ITEMID_HYPERBLASTER,  ITEMID_CHAINGUN,
                                       ITEMID_MACHINEGUN, ITEMID_SUPER_SHOTGUN, ITEMID_SHOTGUN};

void give_ammo(GameEntity* player, const ItemDef* ammo)
{
    if (ammo)
        Add_Ammo(player, ammo, dmflag(DMFLAG_INFINITE_AMMO) ? INFINITE_AMMO_AMOUNT : ammo->amount);
}

// In deathmatch the item returns after 30 seconds, unless weapons stay. With that flag, or in
// coop, it is only marked, with no time set here. In single player nothing is done.
void keep_for_others(GameEntity* ent)
{
    if (deathmatch && !dmflag(DMFLAG_WEAPONS_STAY))
        SetRespawn(ent, WEAPON_RESPAWN_TIME);
    else if (deathmatch || coop)
        ent->flags |= ENTFLAG_RESPAWN;
}

bool has_enough(GameEntity* player, const ItemDef* weapon, const ItemDef* ammo, int amount)
{
    if (!ammo)
        return true;
    // Holding none fails even when the amount asked for is 0, as the count is looked at first.
    // Otherwise a count equal to the amount is enough.
    const int count = count_held(player, ammo);
    if (count == 0)
        gi.cprintf(player, PRINTLEVEL_HIGH, "No %s for %s.\n", ammo->display_name, weapon->display_name);
    else if (count < amount)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Not enough %s for %s.\n", ammo->display_name,
                   weapon->display_name);
    else
        return true;
    return false;
}

// The skin number holds the player's number in its low byte and the weapon on the model in the next.
void show_on_player_model(GameEntity* player, const ItemDef* weapon)
{
    // Slots count from 1 but the skin's player number from 0. Slot 3 with a weapon family of 2
    // gives 2 | 2 << 8, which is 514.
    if (has_player_model(player))
        player->s.skinnum = (slot_of(player) - 1) | (weapon ? weapon->vwep_family : WEAPFAMILY_NONE) << 8;
}

void choose_ammo_slots(GameEntity* player, const ItemDef* weapon)
{
    const auto slot = [](const ItemDef* ammo) { return ammo ? index_of(ammo) : ITEMID_NONE; };
    // The initial weapon gets no ammo slots, whatever the item table says of it. The trip bombs
    // rely on this to tell that they are the initial weapon.
    const bool spends = weapon && weapon != GetInitialWeapon(player);
    player->client->ammoslot = spends ? slot(ammo_of(weapon)) : ITEMID_NONE;
    player->client->ammo2slot = spends ? slot(ammo2_of(weapon)) : ITEMID_NONE;
}

void begin_raising(GameEntity* player, const ItemDef* weapon)
{
    ClientRecord* client = player->client;
    client->ps.stats[STAT_WEAPONNAME] = static_cast<std::int16_t>(CONFIG_ITEM_NAMES + index_of(weapon));
    client->weapstate = WEAPSTATE_ACTIVATING;
    client->ps.gunframe = 0;
    // During a chase camera or on a turret the gun model is left alone, though the weapon still
    // changes underneath.
    if (!client->chasecamon && client->turretstate == TURRET_NONE)
        client->ps.gunindex = weapon->view_model_file ? gi.modelindex(weapon->view_model_file) : 0;
    start_animation(player, ANIMPRIORITY_PAIN, is_ducked(player) ? DUCKED_DRAW : DRAW);
}

} // namespace

bool Pickup_Weapon(GameEntity* ent, GameEntity* player)
{
    const ItemDef* weapon = ent->item;
    // Where weapons stay, a placed one could otherwise be touched again and again for its ammo. A
    // dropped one may still be taken by someone who has its like.
    if ((dmflag(DMFLAG_WEAPONS_STAY) || coop) && count_held(player, weapon) != 0 && !is_dropped(ent))
        return false;

    add_up_to(count_held(player, weapon), 1);
    // A weapon with this flag brings no ammo, so dropping it and picking it up gains none.
    if (!(ent->spawnflags & ITEMSPAWN_DROPPED)) {
        give_ammo(player, ammo_of(weapon));
        give_ammo(player, ammo2_of(weapon));
    }
    if (!is_dropped(ent))
        keep_for_others(ent);

    const ItemDef* current = player->client->pers.weapon;
    // The count has already gone up by now, so 1 means that the player had none before.
    const bool is_new = weapon != current && count_held(player, weapon) == 1;
    // In deathmatch a new weapon is raised by itself only in place of the blaster, so that a fight
    // is not interrupted.
    if (is_new && (!deathmatch || current == item_def(ITEMID_BLASTER)))
        player->client->newweapon = weapon;
    return true;
}

void Use_Weapon(GameEntity* player, const ItemDef* item)
{
    // The order matters: has_ammo_to_select prints what is missing, which would be noise for the
    // weapon already in hand.
    if (item != player->client->pers.weapon && has_ammo_to_select(player, item))
        player->client->newweapon = item;
}

void Drop_Weapon(GameEntity* player, const ItemDef* item)
{
    if (dmflag(DMFLAG_WEAPONS_STAY))
        return;
    const bool in_use = item == player->client->pers.weapon || item == player->client->newweapon;
    // A weapon about to be raised counts as in use as well. With two of a kind, one may go even
    // then.
    if (in_use && count_held(player, item) == 1) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "Can't drop current weapon\n");
        return;
    }
    Drop_Item(player, item);
    add_up_to(count_held(player, item), -1);
}

bool has_ammo_to_select(GameEntity* player, const ItemDef* weapon)
{
    if (weapon == GetInitialWeapon(player) || g_select_empty || (weapon->item_flags & ITEMFLAG_AMMO))
        return true;
    // The second ammo is looked at only if the first suffices, so the player gets one message at
    // most.
    return has_enough(player, weapon, ammo_of(weapon), weapon->amount) &&
           has_enough(player, weapon, ammo2_of(weapon), weapon->amount2);
}

void ChangeWeapon(GameEntity* player)
{
    // This has to come first: the throw depends on the gun frame and spends ammo, and both the
    // frame and the ammo slots are overwritten below.
    set_off_held_grenade(player);

    ClientRecord* client = player->client;
    const ItemDef* weapon = client->newweapon;
    client->pers.lastweapon = client->pers.weapon;
    client->pers.weapon = weapon;
    client->newweapon = nullptr;
    // A burst left half done must not carry over to the next weapon.
    client->burstcount = 0;

    show_on_player_model(player, weapon);
    choose_ammo_slots(player, weapon);
    if (weapon)
        begin_raising(player, weapon);
    else
        client->ps.gunindex = 0;
}

void NoAmmoWeaponChange(GameEntity* player)
{
    for (const ItemId id : FALLBACK_WEAPONS) {
        const ItemDef* weapon = item_def(id);
        // Owning the weapon is not enough; there must be ammo for a full shot.
        if (count_held(player, weapon) != 0 && count_held(player, ammo_of(weapon)) >= weapon->amount) {
            player->client->newweapon = weapon;
            return;
        }
    }
    player->client->newweapon = GetInitialWeapon(player);
}
