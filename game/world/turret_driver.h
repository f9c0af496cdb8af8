// The soldier who mans a turret.
#pragma once

#include "game/engine/basics.h"

void SP_turret_driver(GameEntity* self);
