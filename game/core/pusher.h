// The physics of brushes that carry and shove what they meet: doors, platforms, trains.
#pragma once

#include "game/engine/basics.h"

// Moves the entity's whole team, or none of it when one member is blocked.
void SV_Physics_Pusher(GameEntity* ent);
