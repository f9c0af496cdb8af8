// Whether a monster attacks now, and how: by a blow, a shot or blind fire, or else strafing or closing in.
#pragma once

#include "game/records/monster.h"

// What ai_checkattack found out. They hold only while the monster that it was called for is being run.
inline bool enemy_vis;
inline RangeBand enemy_range;
inline float enemy_yaw;

// Lets go of an enemy that is done for, asks the family's checkattack, and starts the attack once the monster
// faces its enemy. True when the frame was spent on any of that.
bool ai_checkattack(GameEntity* self);

// The checkattack of a family that has none of its own. Chooses the attack mode.
bool M_CheckAttack(GameEntity* self);

// A boss's chance of an attack in each frame.
struct BossTemper {
    float holding_ground;
    float near_range;
    float mid_range;
    bool attacks_the_intangible = false; // fires without fail at an enemy that is not solid
};

// The checkattack of the bosses, who shoot through windows, never fire blind, and strafe only if they fly.
bool check_boss_attack(GameEntity* self, const BossTemper& temper);

// Ruza's and the Ruvuva's.
constexpr BossTemper FINAL_BOSS_TEMPER{.holding_ground = 0.4F, .near_range = 0.4F, .mid_range = 0.2F};
