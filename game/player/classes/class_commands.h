// The console commands about classes.
#pragma once

#include "game/engine/basics.h"

void Cmd_ShowClass(GameEntity* player);
void Cmd_InfoClass(GameEntity* player);
