// Buttons.
#pragma once

#include "game/engine/basics.h"

// Sets up a button pressed by use, touch or damage.
void SP_func_button(GameEntity* self);
