// Teams by skin or by model.
#pragma once

#include "game/engine/basics.h"

bool OnSameTeam(const GameEntity* a, const GameEntity* b);
