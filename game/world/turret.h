// Map turrets, manned by a driver or a player.
#pragma once

#include "game/engine/basics.h"

void SP_turret_breach(GameEntity* self);
void SP_turret_base(GameEntity* self);
void SP_turret_driver(GameEntity* self);

// Every frame for the turret that a player rides.
void turret_client_check(GameEntity* turret);

// Frees the turret that the player rides, if any.
void release_turret(GameEntity* player);
