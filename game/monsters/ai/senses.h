// What a monster notices, and whom it turns on.
#pragma once

#include "game/records/entity.h"

// The spawn flags of every monster.
constexpr std::uint32_t MONSTERSPAWN_AMBUSH = 0x1;    // wakes only to what it sees itself
constexpr std::uint32_t MONSTERSPAWN_TRIGGERED = 0x2; // invisible and inert until it is used
constexpr std::uint32_t MONSTERSPAWN_SIGHT = 0x4;     // on a hostile monster, another way to say ambush

// Units between the origins below which a blow can land.
constexpr float MELEE_DISTANCE = 80;

// Whether it has any of these AIFLAG_ bits.
inline bool has_ai_flag(const GameEntity* self, std::uint32_t bits)
{
    return (self->monster.ai_flags & bits) != 0;
}

inline bool holds_ground(const GameEntity* self)
{
    return has_ai_flag(self, AIFLAG_HOLD_GROUND);
}

// A friendly monster without an attack of any kind, such as a prisoner, never takes an enemy: it could only
// follow him about, and off its wall when it hangs on one.
inline bool takes_no_enemy(const GameEntity* self)
{
    return has_ai_flag(self, AIFLAG_FRIENDLY) && !self->monster.attack && !self->monster.melee;
}

// Between the origins.
float realrange(const GameEntity* self, const GameEntity* other);
RangeBand range(const GameEntity* self, const GameEntity* other);

// From eye to eye.
bool visible(const GameEntity* self, const GameEntity* other);
bool infront(const GameEntity* self, const GameEntity* other);

float yaw_towards(const GameEntity* self, Vec3 point);

// An enemy that is null or no longer in use is absent, and each of these is false for it.
// A refire roll reads: sees_live_enemy(self) && random_fraction() <= 0.6F
bool has_enemy(const GameEntity* self);
bool has_live_enemy(const GameEntity* self);
bool sees_enemy(const GameEntity* self);
bool sees_live_enemy(const GameEntity* self);
bool enemy_in_melee_range(const GameEntity* self);
bool enemy_beyond_melee_range(const GameEntity* self);

// Picks the one player that monsters look for in this frame.
void AI_SetSightClient();

// Looks and listens; true when it has an enemy to show for it.
bool FindTarget(GameEntity* self);

// Acts on a new enemy: alerts the others, then makes for its combat point or hunts.
void FoundTarget(GameEntity* self);
void HuntTarget(GameEntity* self);

// Counts as openly hostile for the next second, so that others notice it behind their backs too.
void stay_alert(GameEntity* self);

// Remembers where the enemy is now, for the pursuit and for blind fire.
void record_sighting(GameEntity* self);

// No ranged attack for that long.
void AttackFinished(GameEntity* self, float seconds);
