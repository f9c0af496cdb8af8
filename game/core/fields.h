// The fields of an entity by name: the keys that a map may set, and the references that a save must convert.
#pragma once

#include <cstdint>
#include <span>

enum SaveFieldKind : std::int32_t {
    SAVEFIELD_INT,
    SAVEFIELD_FLOAT,
    SAVEFIELD_LEVEL_STRING,
    SAVEFIELD_GAME_STRING, // no row has it
    SAVEFIELD_VECTOR,
    SAVEFIELD_ANGLE, // one number, the yaw of a Vec3
    SAVEFIELD_ENTITY,
    SAVEFIELD_ITEM,
    SAVEFIELD_CLIENT,
    SAVEFIELD_FUNCTION,
    SAVEFIELD_ANIMATION,
    SAVEFIELD_IGNORE,
};

constexpr std::uint32_t SAVEFIELD_SPAWNTEMP = 1; // lies in SpawnTemps, and is never saved
constexpr std::uint32_t SAVEFIELD_NOT_FROM_MAP = 2;

struct SaveField {
    const char* name;
    std::int32_t offset;
    SaveFieldKind kind;
    std::uint32_t flags;
};

// A key goes to the first row of its name. An entity's texts are saved in the order of their rows.
extern const std::span<const SaveField> fields;
