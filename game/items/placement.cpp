// How a map's entity becomes an item, and how that comes back after it was taken.
//
// Items with one team key take turns: one of them shows at a time. They trade teamchain for chain as they
// settle, in slot order, so that physics does not move them as one.
#include "game/items/placement.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/random_weapons.h"
#include "game/items/armor.h"
#include "game/items/health.h"
#include "game/items/keys.h"
#include "game/items/powerups.h"
#include "game/items/table.h"
#include "game/player/ctf/flags.h"

#include <bitset>

namespace {

constexpr Vec3 ITEM_EXTENT{15, 15, 15};
constexpr float FLOOR_REACH = 128;   // units
constexpr float SETTLE_DELAY = 0.2F; // seconds: whatever an item may stand on is there by then

// One bit for each row of the item table. Bits are added as coop levels place or recall items, and
// can_be_dropped reads them; they stay set until allow_all_drops clears them.
std::bitset<ITEM_COUNT> kept_in_coop;

void note_if_kept_in_coop(const ItemDef* item)
{
    if (coop && (item->item_flags & ITEMFLAG_STAY_COOP))
        kept_in_coop[index_of(item)] = true;
}

// Does not link the entity; callers do that once its other fields are settled.
void hide(GameEntity* ent)
{
    ent->svflags |= SVFLAG_NOCLIENT;
    ent->solid = SOLIDITY_NONE;
}

// A member may have been removed since the team was formed, and its slot taken by something else.
GameEntity* if_in_team(GameEntity* member, const GameEntity* master)
{
    return exists(member) && member->item && member->teammaster == master ? member : nullptr;
}

GameEntity* next_of_team_to_show(GameEntity* ent)
{
    // A master names itself as teammaster, so one pointer serves for both arguments. If the master
    // is gone, the entity simply shows itself.
    GameEntity* master = if_in_team(ent->teammaster, ent->teammaster);
    if (!master)
        return ent;
    if (ctf && dmflag(DMFLAG_WEAPONS_STAY) && (master->item->item_flags & ITEMFLAG_WEAPON))
        return master;

    // Counts up to the first link that fails the team test, so the walk below stays within members
    // just checked. With three members, 0 steps keep the master and 2 reach the last one.
    int count = 0;
    for (const GameEntity* member = master; member; member = if_in_team(member->chain, master))
        ++count;
    GameEntity* chosen = master;
    for (int steps = random_below(count); steps > 0; --steps)
        chosen = chosen->chain;
    return chosen;
}

void DoRespawn(GameEntity* ent)
{
    if (ent->team) {
        // The member that shows may be another than the one whose think is running, so everything
        // below acts on the new ent. Team items skip the random-weapon table here.
        ent = next_of_team_to_show(ent);
    } else if (const ItemDef* item = FindRandomWeapon(ent).item) {
        ent->item = item;
        gi.setmodel(ent, item->world_model_file);
        ent->s.effects = item->world_effects;
    }
    ent->svflags &= ~SVFLAG_NOCLIENT;
    ent->solid = SOLIDITY_TRIGGER;
    // This is the place the map gave, saved before the item was lowered. MOVE_TOSS lets it fall
    // from there again.
    ent->s.origin = ent->spawn_origin;
    gi.linkentity(ent);
    ent->s.event = EVENT_ITEM_RESPAWN;
}

// Brings out an item that waited for a trigger. It clears the use callback, so a second trigger
// has no effect, and repeats the ITEMSPAWN_NO_TOUCH choice because hiding had made the item
// non-solid.
void Use_Item(GameEntity* ent, GameEntity*, GameEntity*)
{
    ent->svflags &= ~SVFLAG_NOCLIENT;
    ent->use = nullptr;
    if (ent->spawnflags & ITEMSPAWN_NO_TOUCH) {
        ent->solid = SOLIDITY_BOX;
        ent->touch = nullptr;
    } else {
        ent->solid = SOLIDITY_TRIGGER;
        ent->touch = saved<Touch_Item>;
    }
    gi.linkentity(ent);
}

void wait_for_turn(GameEntity* ent)
{
    ent->flags &= ~ENTFLAG_TEAM_SLAVE;
    ent->chain = ent->teamchain;
    ent->teamchain = nullptr;
    hide(ent);
    // Every member hides, and the master alone gets a think: one DoRespawn then picks who shows
    // first.
    if (ent == ent->teammaster)
        set_think(ent, saved<DoRespawn, NEEDS_ITEM>);
}

// The members before this one have settled, those after it have not.
void leave_item_team(GameEntity* ent)
{
    GameEntity* next = ent->teamchain;
    // The next member takes over before it has settled. Its own wait_for_turn will find that it is
    // the master and start the first turn.
    if (ent == ent->teammaster) {
        for (GameEntity* member : team_from(next))
            member->teammaster = next;
        return;
    }
    // Settled members are linked by chain, so only that list needs mending. With A, B and C, when
    // B is stuck, A's chain goes from B to C.
    for (GameEntity* member = ent->teammaster; member; member = member->chain) {
        if (member->chain == ent)
            member->chain = next;
    }
}

void droptofloor(GameEntity* ent)
{
    // Comes first because the trace in lower_to_floor needs the entity's box.
    make_touchable_item(ent);
    if (!lower_to_floor(ent)) {
        gi.dprintf("droptofloor: %s startsolid at %s\n", ent->classname, vtos(ent->s.origin));
        // Has to happen before the entity is freed, or its team would keep a link to it.
        leave_item_team(ent);
        G_FreeEdict(ent);
        return;
    }

    if (ent->team)
        wait_for_turn(ent);
    if (ent->spawnflags & ITEMSPAWN_NO_TOUCH) {
        ent->solid = SOLIDITY_BOX;
        ent->touch = nullptr;
        ent->s.effects &= ~EFFECT_ROTATE;
        ent->s.renderfx &= ~RENDER_GLOW;
    }
    // Stands after the ITEMSPAWN_NO_TOUCH case because hide must have the last word on solid.
    // Use_Item makes the item solid again.
    if (ent->spawnflags & ITEMSPAWN_TRIGGER_SPAWN) {
        hide(ent);
        ent->use = saved<Use_Item>;
    }
    gi.linkentity(ent);
}

// Null when the random-weapon table removes the item.
const ItemDef* item_to_place(GameEntity* ent)
{
    if (ent->spawnflags & ITEMSPAWN_NO_RANDOM) {
        // The flag serves for one placement. Left set, it would also be reported by SpawnItem as
        // an invalid spawnflag.
        ent->spawnflags &= ~ITEMSPAWN_NO_RANDOM;
        return ent->placed_item;
    }
    const auto [replacement, mode] = FindRandomWeapon(ent);
    // No replacement means two things: with ITEM_REMOVE the item goes, and with another mode the
    // table has nothing to say and the placed item stays.
    return replacement || mode == ITEM_REMOVE ? replacement : ent->placed_item;
}

bool banned_by_dmflags(const GameEntity* ent, const ItemDef* item)
{
    const auto pickup = item->on_pickup;
    if (dmflag(DMFLAG_NO_ARMOR) && (pickup == Pickup_Armor || pickup == Pickup_PowerArmor))
        return true;
    if (dmflag(DMFLAG_NO_ITEMS) && pickup == Pickup_Powerup)
        return true;
    if (dmflag(DMFLAG_NO_HEALTH) &&
        (pickup == Pickup_Health || pickup == Pickup_Adrenaline || pickup == Pickup_AncientHead))
        return true;
    // The exact comparison leaves out rows that carry other flags beside ITEMFLAG_AMMO.
    const bool is_ammunition = item->item_flags == ITEMFLAG_AMMO && !is_class(ent, "item_medipak");
    return dmflag(DMFLAG_INFINITE_AMMO) && (is_ammunition || is_class(ent, "weapon_bfg"));
}

} // namespace

void SpawnItem(GameEntity* ent, const ItemDef* item)
{
    // Set first, since item_to_place falls back on it.
    ent->placed_item = item;
    item = item_to_place(ent);
    if (!item) {
        G_FreeEdict(ent);
        return;
    }
    PrecacheItem(item);

    // Only power cubes keep their spawnflags, so the trigger and no-touch cases of droptofloor
    // depend on this exception.
    if (ent->spawnflags && !is_power_cube(ent)) {
        ent->spawnflags = 0;
        gi.dprintf("%s at %s has invalid spawnflags set\n", ent->classname, vtos(ent->s.origin));
    }

    const bool is_flag = side_of_flag(ent) != nullptr;
    if ((deathmatch && banned_by_dmflags(ent, item)) || (is_flag && !ctf)) {
        G_FreeEdict(ent);
        return;
    }

    if (coop && is_power_cube(ent))
        number_power_cube(ent);
    // Noted after the bans, so an item that was refused does not block drops.
    note_if_kept_in_coop(item);

    ent->item = item;
    ent->s.effects = item->world_effects;
    ent->s.renderfx = RENDER_GLOW;
    // Saved before settling; DoRespawn returns the item to this point.
    ent->spawn_origin = ent->s.origin;
    set_think(ent, is_flag ? saved<CTFFlagSetup, NEEDS_ITEM> : saved<droptofloor, NEEDS_ITEM>, SETTLE_DELAY);
    if (ent->model)
        gi.modelindex(ent->model);
}

void make_touchable_item(GameEntity* ent)
{
    ent->mins = -ITEM_EXTENT;
    ent->maxs = ITEM_EXTENT;
    // A model set on the entity itself takes precedence over the one in the item's row.
    gi.setmodel(ent, or_empty(ent->model ? ent->model : ent->item->world_model_file));
    ent->solid = SOLIDITY_TRIGGER;
    ent->movetype = MOVE_TOSS;
    ent->touch = saved<Touch_Item>;
}

bool lower_to_floor(GameEntity* ent)
{
    // Sweeps the entity's box downwards. If nothing lies within reach, the item still moves the
    // whole way, from a height of 200 to 72, and MOVE_TOSS does the rest.
    const TraceResult trace =
        trace_entity(ent, ent->s.origin, ent->s.origin - Vec3{0, 0, FLOOR_REACH}, CLIPMASK_SOLID);
    if (trace.startsolid)
        return false;
    ent->s.origin = trace.endpos;
    return true;
}

void keep_hidden(GameEntity* ent)
{
    // Tells remove_taken_item to leave the entity alone after this pickup.
    ent->flags |= ENTFLAG_RESPAWN;
    hide(ent);
    gi.linkentity(ent);
}

void SetRespawn(GameEntity* ent, float delay)
{
    keep_hidden(ent);
    set_think(ent, saved<DoRespawn, NEEDS_ITEM>, delay);
}

bool respawn_in_deathmatch(GameEntity* ent, float delay)
{
    if (!deathmatch || is_dropped(ent))
        return false;
    SetRespawn(ent, delay);
    return true;
}

bool respawn_in_deathmatch(GameEntity* ent)
{
    // An amount of 30 in the row means 30 seconds here.
    return respawn_in_deathmatch(ent, static_cast<float>(ent->item->amount));
}

bool can_be_dropped(const ItemDef* item)
{
    return item->on_drop && !kept_in_coop[index_of(item)];
}

void allow_all_drops()
{
    kept_in_coop.reset();
}

void recall_coop_items()
{
    for (const GameEntity* ent : all_entities()) {
        if (ent->item && ent->placed_item)
            note_if_kept_in_coop(ent->item);
    }
    for (const ClientRecord& client : std::span(game.client_records, game.maxclients)) {
        for (const ItemDef& item : itemlist) {
            // A key carried over from an earlier map has no entity in this level, so the
            // inventories are searched as well.
            if ((item.item_flags & ITEMFLAG_KEY) && client.pers.inventory[index_of(&item)] > 0)
                note_if_kept_in_coop(&item);
        }
    }
}
