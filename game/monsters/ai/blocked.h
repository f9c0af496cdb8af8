// What a monster can do when it finds no way towards its goal: attack anyway, ride a lift, or jump.
// A family's path_blocked callback is a chain of these, each true when it has acted:
//
//     return blocked_checkshot(self) || jump_if_it_helps(self, JUMPS) || blocked_checkplat(self, dist);
#pragma once

#include "game/records/entity.h"

// Only ever acts for a parasite, but draws its chance, 0.25 + 0.05 a skill level, for all.
bool blocked_checkshot(GameEntity* self);

// Calls or starts the lift that leads to its enemy's floor.
bool blocked_checkplat(GameEntity* self, float dist);

// Whole path_blocked callbacks, for the families that do not jump.
bool blocked_shoot(GameEntity* self, float dist);
bool blocked_shoot_or_ride(GameEntity* self, float dist);

struct Jumps {
    float max_down;
    float max_up;
    Saved<const MonsterMove> down;
    Saved<const MonsterMove> up; // when the enemy is higher
};

// Ends a dodge and starts a jump if there is a ledge ahead that leads towards its enemy's floor.
bool jump_if_it_helps(GameEntity* self, const Jumps& jumps);

// The frame callbacks of a jump. Both take-offs start the clock; the wait ends on the ground or after 3 s.
void monster_jump_now(GameEntity* self);  // 100 forward and 300 up
void monster_jump_high(GameEntity* self); // 200 forward and 450 up
void monster_jump_wait_land(GameEntity* self);

// Runs the attack callback, if there is one, under AIFLAG_PATH_BLOCKED.
void attack_though_blocked(GameEntity* self);

// Where a parasite's drain leaves it, and whether it reaches the middle, the top or the bottom of its enemy.
Vec3 drain_start(const GameEntity* self);
bool drain_reaches_enemy(const GameEntity* self);

// Whether nothing stands between that start and the middle of its enemy.
bool drain_line_is_clear(const GameEntity* self);
