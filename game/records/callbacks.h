// The signatures of the callbacks that entities carry. Any callback may free any entity, its own included.
#pragma once

#include "game/engine/trace.h"
#include "game/records/saved.h"

// What a touch knows about the surface that was met. Only an entity that ran into something learns of it:
// for every other touch the normal is zero and there are no flags.
struct Contact {
    Vec3 normal;
    std::uint32_t surface_flags = 0;
    bool has_surface = false;

    bool is_sky() const { return (surface_flags & SURFACE_SKY) != 0; }
};

using Think = void(GameEntity* self);
using Meet = void(GameEntity* self, GameEntity* other); // a mover is blocked, a monster sights someone
using Touch = void(GameEntity* self, GameEntity* other, const Contact& contact);
using Use = void(GameEntity* self, GameEntity* other, GameEntity* activator);
using Pain = void(GameEntity* self, GameEntity* other, float kick, int damage);
using Die = void(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point);
using Dodge = void(GameEntity* self, GameEntity* attacker, float eta, const TraceResult& shot);
using CheckAttack = bool(GameEntity* self);
using PathBlocked = bool(GameEntity* self, float dist);
using Duck = void(GameEntity* self, float eta);

struct MonsterMove;

// These numbers are in save files.
// clang-format off
template <> inline constexpr std::uint8_t SAVE_GROUP<Think> = 1;
template <> inline constexpr std::uint8_t SAVE_GROUP<Meet> = 2;
template <> inline constexpr std::uint8_t SAVE_GROUP<Touch> = 3;
template <> inline constexpr std::uint8_t SAVE_GROUP<Use> = 4;
template <> inline constexpr std::uint8_t SAVE_GROUP<Pain> = 5;
template <> inline constexpr std::uint8_t SAVE_GROUP<Die> = 6;
template <> inline constexpr std::uint8_t SAVE_GROUP<Dodge> = 7;
template <> inline constexpr std::uint8_t SAVE_GROUP<CheckAttack> = 8;
template <> inline constexpr std::uint8_t SAVE_GROUP<PathBlocked> = 9;
template <> inline constexpr std::uint8_t SAVE_GROUP<Duck> = 10;
template <> inline constexpr std::uint8_t SAVE_GROUP<const MonsterMove> = 11;
// clang-format on

static_assert(sizeof(Saved<Think>) == sizeof(void*) && std::is_trivially_copyable_v<Saved<Think>>);
