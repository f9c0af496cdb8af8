// The line that tells everybody how a player died.
#pragma once

#include "game/engine/basics.h"

// Goes by meansOfDeath. In deathmatch it also gives or takes the point.
void ClientObituary(GameEntity* self, GameEntity* attacker);
