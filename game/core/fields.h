// The fields of an entity by name: the keys that a map may set, and the references that a save must convert.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/item.h"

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
    SAVEFIELD_CLIENT, // nor this
    SAVEFIELD_FUNCTION,
    SAVEFIELD_ANIMATION,
    SAVEFIELD_IGNORE,
};

constexpr std::uint32_t SAVEFIELD_SPAWNTEMP = 1; // lies in SpawnTemps, and is never saved
constexpr std::uint32_t SAVEFIELD_NOT_FROM_MAP = 2;

// Where a pointer lies in a record and in the record's image in a file, and what it points at.
struct Reference {
    std::int32_t offset;
    std::int32_t image_offset;
    SaveFieldKind kind;
    std::uint8_t group = 0;

    static constexpr Reference to(const char*, int at, int image_at)
    {
        return {at, image_at, SAVEFIELD_LEVEL_STRING};
    }
    static constexpr Reference to(const GameEntity*, int at, int image_at)
    {
        return {at, image_at, SAVEFIELD_ENTITY};
    }
    static constexpr Reference to(const ItemDef*, int at, int image_at)
    {
        return {at, image_at, SAVEFIELD_ITEM};
    }

    template <typename Target>
    static constexpr Reference to(Saved<Target>, int at, int image_at)
    {
        return {at, image_at, std::is_function_v<Target> ? SAVEFIELD_FUNCTION : SAVEFIELD_ANIMATION,
                SAVE_GROUP<Target>};
    }
};

struct SaveField {
    static constexpr std::int32_t NOT_CONVERTED = -1;

    const char* name = nullptr;
    std::int32_t offset = 0;
    SaveFieldKind kind = SAVEFIELD_IGNORE;
    std::uint32_t flags = 0;
    std::int32_t image_offset = NOT_CONVERTED;
    std::uint8_t group = 0; // of the callbacks or animations that it may hold

    constexpr SaveField() = default;
    constexpr SaveField(const char* key, std::int32_t at, SaveFieldKind its_kind, std::uint32_t its_flags = 0)
        : name(key), offset(at), kind(its_kind), flags(its_flags)
    {}
    constexpr SaveField(const char* key, Reference reference, std::uint32_t its_flags = 0)
        : name(key), offset(reference.offset), kind(reference.kind), flags(its_flags),
          image_offset(reference.image_offset), group(reference.group)
    {}
};

// A key goes to the first row of its name. An entity's texts are saved in the order of their rows.
extern const std::span<const SaveField> fields;
