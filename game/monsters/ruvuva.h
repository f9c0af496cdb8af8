// The Ruvuva, the second of the two final bosses. No map places it: it rides Ruza and leaps from the wreck.
#pragma once

#include "game/engine/basics.h"

constexpr const char* RUVUVA_MODEL = "models/monsters/boss3/rider/tris.md2";

void RuvuvaPrecache();

// The Ruvuva appears 0.8 s later where Ruza stands, and takes over its target.
void RuvuvaToss(GameEntity* ruza);
