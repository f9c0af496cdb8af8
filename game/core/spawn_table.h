// The class names that a map may use, and what each becomes.
#pragma once

#include "game/records/callbacks.h"

#include <span>

struct SpawnRow {
    std::string_view classname;
    Think* spawn;
};

// Every class but the items, which the item table names.
extern const std::span<const SpawnRow> spawns;

// Case matters. Null when no row has that name.
const SpawnRow* find_spawn_row(std::string_view classname);

// Gives an entity the behaviour of its class name. It may be freed on the way.
void ED_CallSpawn(GameEntity* ent);
