// Items that a player or a monster throws away.
#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/player/ctf/techs.h"
#include "game/player/inventory.h"

namespace {

constexpr Vec3 HAND_OFFSET{24, 0, -16};
constexpr float THROW_SPEED = 100; // units a second
constexpr float THROW_LIFT = 300;

// Seconds. The last two start when the first is over.
constexpr float DROPPER_IGNORED_TIME = 1;
constexpr float DEATHMATCH_LIFETIME = 29;
constexpr float TECH_MOVE_DELAY = 60;

void DroppedItemTouch(GameEntity* ent, GameEntity* other, const Contact& contact)
{
    if (other != ent->owner)
        Touch_Item(ent, other, contact);
}

// Ends the first second, in which DroppedItemTouch keeps the item from its dropper. A tech then
// gets TechThink after 60 seconds more, and anything else in deathmatch is gone 30 seconds after
// the drop (1 + 29). Otherwise no further think is set here.
void DroppedItemMakeTouchable(GameEntity* ent)
{
    ent->touch = saved<Touch_Item>;
    if (ent->item->item_flags & ITEMFLAG_TECH)
        set_think(ent, saved<TechThink>, TECH_MOVE_DELAY);
    else if (deathmatch)
        free_after(ent, DEATHMATCH_LIFETIME);
}

} // namespace

GameEntity* Drop_Item(GameEntity* dropper, const ItemDef* item)
{
    GameEntity* ent = G_Spawn();
    ent->classname = item->spawn_classname;
    ent->item = item;
    ent->spawnflags = ITEMSPAWN_DROPPED;
    ent->s.effects = item->world_effects;
    ent->s.renderfx = RENDER_GLOW | RENDER_INFRARED;
    make_touchable_item(ent);
    // Assigned after make_touchable_item, so that this touch is the one that stands for the first
    // second.
    ent->touch = saved<DroppedItemTouch>;
    ent->owner = dropper;

    const Axes axes = AngleVectors(dropper->client ? dropper->client->aimangles : dropper->s.angles);
    ent->s.origin = dropper->s.origin;
    if (dropper->client) {
        // The item's box is swept from the player's origin to the hand and stops at the first
        // solid, so a player facing a wall does not put the item inside it.
        const Vec3 hand = G_ProjectSource(dropper->s.origin, HAND_OFFSET, axes);
        ent->s.origin =
            trace_box(dropper->s.origin, ent->mins, ent->maxs, hand, dropper, CONTENT_SOLID).endpos;
    }
    ent->velocity = axes.forward * THROW_SPEED;
    // Replaces the upward part of the throw. The pitch still counts sideways: aimed straight up,
    // the item rises at 300 without moving away.
    ent->velocity.z = THROW_LIFT;

    set_think(ent, saved<DroppedItemMakeTouchable, NEEDS_ITEM>, DROPPER_IGNORED_TIME);
    gi.linkentity(ent);
    return ent;
}

void drop_portion(GameEntity* player, const ItemDef* item, int most)
{
    GameEntity* dropped = Drop_Item(player, item);
    // A player with 7 who drops at most 10 loses 7, so the count never goes below zero.
    dropped->count = std::min(most, count_held(player, item));
    count_held(player, item) -= dropped->count;
    ValidateSelectedItem(player);
}

void Drop_General(GameEntity* player, const ItemDef* item)
{
    Drop_Item(player, item);
    take_one(player, item);
}
