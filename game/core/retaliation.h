// Whom a monster turns on when it is hurt.
#pragma once

#include "game/engine/basics.h"

void M_ReactToDamage(GameEntity* target, GameEntity* attacker);
