// The noises by which monsters find players.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

enum NoiseKind { NOISE_SELF, NOISE_WEAPON, NOISE_IMPACT };

void PlayerNoise(GameEntity* player, Vec3 where, NoiseKind kind);
