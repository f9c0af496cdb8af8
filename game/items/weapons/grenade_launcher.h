// The weapons of the grenade launcher family.
#pragma once

#include "game/engine/basics.h"

void Weapon_GrenadeLauncher(GameEntity* player);
void Weapon_ClusterGrenadeLauncher(GameEntity* player);
void Weapon_BFGrenadeLauncher(GameEntity* player);
void Weapon_ProxGrenadeLauncher(GameEntity* player);
void Weapon_RailGrenadeLauncher(GameEntity* player);
void Weapon_StickingGrenadeLauncher(GameEntity* player);
void Weapon_NapalmGrenadeLauncher(GameEntity* player);
