// What every record shared with the engine is made of.
#pragma once

#include <cstddef>
#include <cstdint>

// A boolean as the engine and the save files hold it: 0 or 1 in 32 bits.
using Bool32 = std::int32_t;

// The engine sees only the heads of these two (entity_head.h, player_state.h).
struct GameEntity;
struct ClientRecord;

// Sizes and offsets are laid down for 32-bit machines. On 64-bit ones pointers widen, as in the engine.
#define PIN_SIZE(Record, bytes) static_assert(sizeof(void*) != 4 || sizeof(Record) == (bytes))
#define PIN_OFFSET(Record, field, bytes)                                                                     \
    static_assert(sizeof(void*) != 4 || offsetof(Record, field) == (bytes))

// How many entities the engine can tell its clients about.
constexpr int MAX_EDICTS = 1024;

// The size of a user-info buffer, terminator included.
constexpr std::size_t MAX_INFO_STRING = 512;
