// Doors that step back and then slide aside.
#pragma once

#include "game/engine/basics.h"

void SP_func_door_secret(GameEntity* self);
