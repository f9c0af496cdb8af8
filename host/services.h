// The table of services that the game is lent.
#pragma once

#include "game/engine/tables.h"

namespace host {

struct Engine;

const EngineImports& services();

// The services are plain functions, so they work on one engine at a time: this one, or none for null.
void bind_services(Engine* engine);

} // namespace host
