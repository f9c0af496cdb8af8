// The hand grenade and the trip bombs.
#pragma once

#include "game/engine/basics.h"

void Weapon_Grenade(GameEntity* player);
void Weapon_Tripbomb(GameEntity* player);
void Weapon_LaserTripbomb(GameEntity* player);

// A live grenade that is still in the player's hand goes off there.
void set_off_held_grenade(GameEntity* player);
