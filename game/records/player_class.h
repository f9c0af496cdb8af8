// A player class, as the class file describes it.
#pragma once

#include "game/records/damage.h"
#include "game/records/item.h"

#include <array>

constexpr int MAX_CLASSES = 32;

struct PlayerClassDef {
    char name[32];
    char skin[128];
    char keys[1024]; // console commands that bind the class's keys

    float speed;
    float power;      // on damage dealt
    float resistance; // on damage taken
    float jump;
    float knockback;

    std::int32_t max_health;
    std::int32_t health;
    std::int32_t max_bullets;
    std::int32_t max_shells;
    std::int32_t max_rockets;
    std::int32_t max_grenades;
    std::int32_t max_cells;
    std::int32_t max_slugs;

    std::array<std::int32_t, MAX_ITEMS> inventory;
    std::array<float, MEANS_OF_DEATH_COUNT> dealtfactor;
    std::array<float, MEANS_OF_DEATH_COUNT> takenfactor;
    const ItemDef* initial_weapon; // needs no ammunition and cannot be dropped
    ArmorInfo jacketarmor;
    ArmorInfo combatarmor;
    ArmorInfo bodyarmor;
};

PIN_SIZE(PlayerClassDef, 2924);
