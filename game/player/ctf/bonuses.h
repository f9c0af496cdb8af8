// The points for defending a flag or its carrier.
#pragma once

#include "game/engine/basics.h"

void CTFCheckHurtCarrier(GameEntity* target, GameEntity* attacker);
void CTFFragBonuses(GameEntity* target, GameEntity* inflictor, GameEntity* attacker);
