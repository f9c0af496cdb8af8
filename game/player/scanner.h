// The scanner: a radar of creatures, items or flags, which runs on cells.
#pragma once

#include "game/core/text.h"
#include "game/engine/basics.h"

using ScannerLayout = TextBuilder<1199>;

// Switches it on, then through its modes, then off.
void Toggle_Scanner(GameEntity* player);

// Draws it once and pays for that. Empty, and switched off, when the cells have run out.
ScannerLayout ShowScanner(GameEntity* player);

// Both switch it off. Only the first has its picture wiped by a redraw.
void put_scanner_away(ClientRecord* client);
void ClearScanner(ClientRecord* client);
