// The table with which an operator changes the items that a map places. data/velkor/example.rws shows its
// file.
#pragma once

#include "game/records/item.h"

#include <array>
#include <span>

enum RandomWeaponMode : std::int32_t {
    ITEM_FIXED,
    ITEM_RANDOM,
    ITEM_CYCLE,
    ITEM_REMOVE,
    ITEM_UPGRADE, // the choice of which the taker holds fewest
    ITEM_GIVE,    // all choices at once
    ITEM_CLASS,   // the choice at the taker's class index
};

// Such an item looks as the map placed it, and turns into a choice when it is touched.
constexpr bool acts_at_pickup(RandomWeaponMode mode)
{
    return mode == ITEM_UPGRADE || mode == ITEM_GIVE || mode == ITEM_CLASS;
}

constexpr int MAX_ITEM_CHOICES = 16;

struct RandomWeaponEntry {
    std::array<const ItemDef*, MAX_ITEM_CHOICES> perm; // without choices, the first is the item itself
    RandomWeaponMode mode;
    std::int32_t count; // at least 1 in ITEM_RANDOM and ITEM_CYCLE; 0 in a mode at pickup offers nothing
    std::int32_t cycle_pos;

    std::span<const ItemDef* const> choices() const { return std::span(perm).first(count); }
};

PIN_SIZE(RandomWeaponEntry, 76);

// By ItemId.
extern std::array<RandomWeaponEntry, MAX_ITEMS> wrndtbl;

// Reads the map's own table, or else the general one. Errors go to the table's log and never stop the map.
void ReadInRandomWeaponTable(const char* map_name);

struct Replacement {
    const ItemDef* item = nullptr; // null with ITEM_REMOVE, and where the table has no say
    RandomWeaponMode mode = ITEM_FIXED;
};

// What is to appear, this time, in place of the item that the map placed at the entity.
Replacement FindRandomWeapon(const GameEntity* ent);
