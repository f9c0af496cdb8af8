// The cheat commands. Whether a player may cheat is settled where commands are dispatched.
#pragma once

#include "game/engine/basics.h"

void Cmd_Give_f(GameEntity* player);
void Cmd_God_f(GameEntity* player);
void Cmd_Notarget_f(GameEntity* player);
void Cmd_Noclip_f(GameEntity* player);
