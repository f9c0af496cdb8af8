// Saved games: the game file with the players, and a file for each level.
#pragma once

#include "game/engine/basics.h"

void WriteGame(const char* file_name, Bool32 autosave);
void ReadGame(const char* file_name);
void WriteLevel(const char* file_name);
void ReadLevel(const char* file_name);
