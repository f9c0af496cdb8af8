// The start of a game.
#pragma once

// Registers the console variables and allocates the records. The engine also calls it before a load.
void InitGame();
