// Things that burn.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

void FYR_Ignite(GameEntity* target, GameEntity* attacker, Vec3 point);

// True for what cannot burn at this moment.
bool FYR_Inflammable(const GameEntity* ent);

void FYR_KillAllFires();
