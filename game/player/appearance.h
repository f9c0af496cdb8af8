// What others see and hear of a player: its posture, steps, shells and looping sound.
#pragma once

#include "game/core/maths.h"
#include "game/engine/basics.h"

struct Bob;

// The model faces where the player aims, follows a third of its pitch, and leans into a sidestep.
void turn_model(GameEntity* player, const Axes& aim);

void G_SetClientEvent(GameEntity* player, const Bob& bob);
void G_SetClientEffects(GameEntity* player);
void G_SetClientSound(GameEntity* player);
