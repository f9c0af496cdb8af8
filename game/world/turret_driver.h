// The soldier who mans a turret.
#pragma once

#include "game/engine/basics.h"

void SP_turret_driver(GameEntity* self);

// True while the entity thinks as a driver, alive or dead, or keeps that think parked under ice. A driver has
// only the stand of a monster's callbacks, and its animations are never played. (A burst driver's head waits
// on the think that frees it, as all remains that wait to come back do, and plays no animation either.)
bool is_turret_driver(const GameEntity* ent);
