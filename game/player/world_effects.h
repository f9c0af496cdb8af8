// What liquids and falls do to a player.
#pragma once

#include "game/engine/basics.h"

// How long a player can hold its breath.
constexpr float BREATH_SECONDS = 12;

void P_WorldEffects(GameEntity* player);
void P_FallingDamage(GameEntity* player);

// One of the two cries of a player in lava or on fire.
void cry_burning(GameEntity* player);
