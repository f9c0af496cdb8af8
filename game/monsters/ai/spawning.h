// The description from which a monster is spawned: what its family shares, and what sets its kind apart.
// Both are constants with named fields, which must be given in the order below; soldier.cpp shows them.
#pragma once

#include "game/records/entity.h"

#include <array>

struct Box {
    Vec3 mins;
    Vec3 maxs;
};

constexpr Box HUMANOID_BOX{{-16, -16, -24}, {16, 16, 32}};

inline void set_box(GameEntity* self, const Box& box)
{
    self->mins = box.mins;
    self->maxs = box.maxs;
}

// The last step of a spawn function. The monster comes to life a frame later.
void walkmonster_start(GameEntity* self);
void flymonster_start(GameEntity* self);
void swimmonster_start(GameEntity* self);

struct MonsterFamily {
    const char* model = nullptr;
    Box box = HUMANOID_BOX;
    Think* start = walkmonster_start; // or flymonster_start, swimmonster_start
    float move_scale = 1;             // on the distances of its animations
    float turn_speed = 0;             // degrees a frame; 0 for what is usual for its way of moving
    std::uint32_t flags = 0;          // ENTFLAG_
    std::uint32_t ai_flags = 0;       // AIFLAG_
    const char* looping_sound = nullptr;
    std::array<const char*, 20> sounds{}; // precached in this order

    Saved<const MonsterMove> first_move; // without one the stand callback chooses
    Saved<Pain> pain;
    Saved<Die> die;
    Saved<Think> stand;
    Saved<Think> idle;
    Saved<Think> search;
    Saved<Think> walk;
    Saved<Think> run;
    Saved<Think> attack;
    Saved<Think> melee;
    Saved<Meet> sight;
    Saved<CheckAttack> checkattack; // M_CheckAttack without one
    Saved<PathBlocked> path_blocked;

    // With either of these it gets M_MonsterDodge, and with a duck monster_duck_up.
    Saved<Duck> duck;
    Saved<Think> sidestep;
};

struct MonsterKind {
    int health = 0;
    int gib_limit = 0;
    int mass = 0;
    int skin = 0;
    std::uint32_t effects = 0; // EFFECT_
    bool can_blind_fire = false;
    PowerArmorKind power_armor = POWERARMOR_NONE;
    int power_armor_cells = 0;
    bool fireproof = false;
    std::uint32_t flames = 0; // added to its burn flags: a height above the origin, or flames_below
    Saved<Think> respawn;     // its own spawn function; without one it never comes back
};

// For flames that sit below the origin while it lives.
constexpr std::uint32_t flames_below(std::uint32_t units)
{
    return FIREFLAG_HEIGHT_NEGATIVE | FIREFLAG_DEAD_RESET | units;
}

// A whole spawn function. False when the monster was refused, and so freed.
bool spawn_monster(GameEntity* self, const MonsterFamily& family, const MonsterKind& kind);

// For a class name that stands for two kinds: runs the second spawn function three times in ten.
void spawn_common_or_rare(GameEntity* self, Think* common, Think* rare);
