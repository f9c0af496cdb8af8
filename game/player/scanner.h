// The scanner's radar.
#pragma once

#include "game/engine/basics.h"

void Toggle_Scanner(GameEntity* player);
void ClearScanner(ClientRecord* client);
