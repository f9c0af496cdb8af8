// An item in the world: placed, picked up, coming back, dropped.
#pragma once

#include "game/records/entity.h"

// Makes an item of a map's entity, as far as the random-weapon table and the rules allow. May free the
// entity.
void SpawnItem(GameEntity* ent, const ItemDef* item);

// Gives the entity the box and the model of its item, and lets it fall and be picked up. Does not link.
void make_touchable_item(GameEntity* ent);

// Sets the entity down on what lies a little below it. False, and nothing moves, when it is stuck in solid.
bool lower_to_floor(GameEntity* ent);

// May free the entity.
void Touch_Item(GameEntity* ent, GameEntity* other, const Contact& contact);

// Takes the item out of sight and reach. If a pickup does that, the entity outlives the touch.
void keep_hidden(GameEntity* ent);

// Hides the item until it comes back.
void SetRespawn(GameEntity* ent, float delay);

// By a living or a dying player, or by a monster.
inline bool is_dropped(const GameEntity* ent)
{
    return (ent->spawnflags & (ITEMSPAWN_DROPPED | ITEMSPAWN_DROPPED_BY_PLAYER)) != 0;
}

// In deathmatch what the map placed comes back: this calls SetRespawn and returns true for such an item.
// Without a delay, the amount of the item's row gives the seconds.
bool respawn_in_deathmatch(GameEntity* ent, float delay);
bool respawn_in_deathmatch(GameEntity* ent);

// Throws a new item entity. The dropper's inventory is the caller's business.
GameEntity* Drop_Item(GameEntity* dropper, const ItemDef* item);

// Throws one item that carries a count out of the player's inventory: at most this much.
void drop_portion(GameEntity* player, const ItemDef* item, int most);
void Drop_General(GameEntity* player, const ItemDef* item);

// Whether the item has a drop callback that coop has not taken away. Only a new game gives those back.
bool can_be_dropped(const ItemDef* item);
void allow_all_drops();

// For a level that has been loaded: its items and the keys from earlier maps cannot be dropped in coop
// either.
void recall_coop_items();
