// The soldier who mans a turret.
#pragma once

#include "game/engine/basics.h"

void SP_turret_driver(GameEntity* self);

// True while the entity thinks as a driver, alive or dead, keeps that think parked under ice, or is a burst
// driver's head waiting to be freed. A driver has only the stand of a monster's callbacks, and its animations
// are never played.
bool is_turret_driver(const GameEntity* ent);
