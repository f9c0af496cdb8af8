// Moving everything but living players, whom the engine moves, and running thinks when they are due.
#pragma once

#include "game/records/entity.h"

// One frame of an entity: its prethink, then the physics of its movement type, which runs its think.
void G_RunEntity(GameEntity* ent);

// Runs the think if it is due. True when none ran.
bool SV_RunThink(GameEntity* ent);

// One frame of gravity, after which the entity's gravity scale is 1 again.
void SV_AddGravity(GameEntity* ent);

// Falls in the air and floats in liquid.
void SV_Physics_FallFloat(GameEntity* ent);
