// The menus in which players look at the classes and choose one.
#pragma once

#include "game/engine/basics.h"

void ClassOpenJoinMenu(GameEntity* player);
void Cmd_BindKeys(GameEntity* player);
