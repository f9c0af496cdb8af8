// One row of the item table: a kind of thing that a player can pick up.
#pragma once

#include "game/engine/basics.h"
#include "game/records/item_id.h"

constexpr std::uint32_t ITEMFLAG_WEAPON = 0x1;
constexpr std::uint32_t ITEMFLAG_AMMO = 0x2;
constexpr std::uint32_t ITEMFLAG_ARMOR = 0x4;
constexpr std::uint32_t ITEMFLAG_STAY_COOP = 0x8; // in coop it stays for the other players
constexpr std::uint32_t ITEMFLAG_KEY = 0x10;
constexpr std::uint32_t ITEMFLAG_POWERUP = 0x20;
constexpr std::uint32_t ITEMFLAG_TECH = 0x40;

// The spawn flags of an item entity.
constexpr std::uint32_t ITEMSPAWN_TRIGGER_SPAWN = 0x1; // hidden until it is used
constexpr std::uint32_t ITEMSPAWN_NO_TOUCH = 0x2;
constexpr std::uint32_t ITEMSPAWN_NO_RANDOM = 0x2000; // the random-weapon table is not asked
constexpr std::uint32_t ITEMSPAWN_DROPPED = 0x10000;
constexpr std::uint32_t ITEMSPAWN_DROPPED_BY_PLAYER = 0x20000; // at its death
constexpr std::uint32_t ITEMSPAWN_TARGETS_USED = 0x40000;

enum AmmoKind : std::int32_t {
    AMMOKIND_BULLETS,
    AMMOKIND_SHELLS,
    AMMOKIND_ROCKETS,
    AMMOKIND_GRENADES,
    AMMOKIND_CELLS,
    AMMOKIND_SLUGS,
};

enum ArmorKind : std::int32_t { ARMORKIND_JACKET = 1, ARMORKIND_COMBAT, ARMORKIND_BODY, ARMORKIND_SHARD };

enum PowerArmorKind : std::int32_t { POWERARMOR_NONE, POWERARMOR_SCREEN, POWERARMOR_SHIELD };

// Also the number of the weapon that is drawn on the player model.
enum WeaponFamily : std::int32_t {
    WEAPFAMILY_NONE,
    WEAPFAMILY_BLASTER,
    WEAPFAMILY_SHOTGUN,
    WEAPFAMILY_SUPERSHOTGUN,
    WEAPFAMILY_MACHINEGUN,
    WEAPFAMILY_CHAINGUN,
    WEAPFAMILY_GRENADES,
    WEAPFAMILY_GRENADELAUNCHER,
    WEAPFAMILY_ROCKETLAUNCHER,
    WEAPFAMILY_HYPERBLASTER,
    WEAPFAMILY_RAILGUN,
    WEAPFAMILY_BFG,
};

struct ArmorInfo {
    std::int32_t pickup_count;
    std::int32_t limit_count;
    float normal_absorb; // the fraction of ordinary damage that the armor takes
    float energy_absorb;
    ArmorKind armor_kind;
};

struct ItemDef {
    const char* spawn_classname;
    bool (*on_pickup)(GameEntity* ent, GameEntity* player); // true when it was taken
    void (*on_use)(GameEntity* player, const ItemDef* item);
    void (*on_drop)(GameEntity* player, const ItemDef* item);
    void (*on_weapon_frame)(GameEntity* player);
    const char* pickup_sound_file;
    const char* world_model_file;
    std::uint32_t world_effects;
    const char* view_model_file;
    const char* icon_image;
    const char* display_name;
    std::int32_t count_digits;
    std::int32_t amount; // ammunition: a pickup's worth. Weapon: needed to fire. Others: seconds to respawn
    const char* ammo_name;
    std::uint32_t item_flags; // ITEMFLAG_
    WeaponFamily vwep_family;
    const ArmorInfo* armor_info; // only says which of a class's three armors applies
    std::int32_t kind_tag;       // an AmmoKind or an ArmorKind
    const char* precache_list;   // asset names, separated by blanks
    std::int32_t amount2;
    const char* ammo2_name;
};

PIN_SIZE(ArmorInfo, 20);
PIN_SIZE(ItemDef, 84);
