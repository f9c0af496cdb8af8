// The weapons of the blaster family.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

void Weapon_Blaster(GameEntity* player);
void Weapon_Pistol(GameEntity* player);
void Weapon_Flaregun(GameEntity* player);
void Weapon_Bucky(GameEntity* player);

// One bolt from a point this far off the blaster's muzzle. Leaves the gun frame and the ammunition alone.
void Blaster_Fire(GameEntity* player, Vec3 extra_offset, int damage, bool hyper, std::uint32_t effect);
