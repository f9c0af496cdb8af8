// The world's own entity, which sets up what holds for the whole map.
#pragma once

#include "game/engine/basics.h"

void SP_worldspawn(GameEntity* self);
