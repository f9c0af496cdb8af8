// The off-hand grapple.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

void CTFGrappleFire(GameEntity* player, Vec3 offset, int damage, std::uint32_t effect);
void CTFGrapplePull(GameEntity* hook);
void CTFPlayerResetGrapple(GameEntity* player);
