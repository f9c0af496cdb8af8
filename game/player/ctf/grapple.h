// The off-hand grapple: a hook that flies, sticks, and pulls its owner after it.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

// Does nothing while the player has a hook out.
void CTFGrappleFire(GameEntity* player, Vec3 offset, int damage, std::uint32_t effect);

// For every movement command of the hook's owner. May release the hook.
void CTFGrapplePull(GameEntity* hook);

void CTFPlayerResetGrapple(GameEntity* player);

bool is_grapple_hook(const GameEntity* ent);
