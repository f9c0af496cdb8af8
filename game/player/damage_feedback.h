// How a player sees, hears and shows the damage of a frame.
#pragma once

#include "game/core/maths.h"
#include "game/engine/basics.h"

void P_DamageFeedback(GameEntity* player, const Axes& aim);
