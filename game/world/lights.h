// Lights that switch and fade.
#pragma once

#include "game/engine/basics.h"

void SP_light(GameEntity* self);
void SP_light_mine1(GameEntity* self);
void SP_light_mine2(GameEntity* self);
void SP_target_lightramp(GameEntity* self);
