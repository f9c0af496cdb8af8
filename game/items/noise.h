// The noises by which monsters find players.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

enum NoiseKind { NOISE_SELF, NOISE_WEAPON, NOISE_IMPACT };

// Moves one of the player's two markers there. A weapon noise uses up a silenced shot instead, if there is
// one. Does nothing for what is no player, or no longer there.
void PlayerNoise(GameEntity* player, Vec3 where, NoiseKind kind);
