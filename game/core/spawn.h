// Turning a map's entity text into live entities.
#pragma once

#include "game/engine/basics.h"

// Throws the last level away and builds the new one. Malformed text is fatal.
void SpawnEntities(const char* map_name, const char* entity_text, const char* spawn_point);
