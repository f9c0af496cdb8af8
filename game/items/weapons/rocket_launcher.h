// The weapons of the rocket launcher family.
#pragma once

#include "game/engine/basics.h"

void Weapon_RocketLauncher(GameEntity* player);
void Weapon_NapalmRockets(GameEntity* player);
void Weapon_GuidedMisiles(GameEntity* player);
void Weapon_Homing(GameEntity* player);
void Weapon_Perforator(GameEntity* player);
