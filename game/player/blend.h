// The colour laid over a player's screen, and the powerups and equipment that tick along with it.
#pragma once

#include "game/engine/basics.h"

// The last component of PlayerState::blend.
constexpr std::size_t BLEND_ALPHA = 3;

// Whether a powerup that ends on this frame number shows in this frame: it blinks in its last three seconds.
bool powerup_shows(float end_frame);

void SV_CalcBlend(GameEntity* player);
