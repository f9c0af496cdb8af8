// The commands that go from the current weapon to another without naming just one.
#pragma once

#include "game/engine/basics.h"

void Cmd_WeapPrev_f(GameEntity* player);
void Cmd_WeapNext_f(GameEntity* player);
void Cmd_WeapLast_f(GameEntity* player);

// Goes round a list of weapons: cycle {Shotgun} {Super Shotgun} {Flak Cannon}
void Cmd_Cycle_f(GameEntity* player);
