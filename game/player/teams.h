// Teams by skin or by model.
#pragma once

#include "game/engine/basics.h"

bool teams_by_looks();

// Only players are on a team.
bool OnSameTeam(const GameEntity* a, const GameEntity* b);
