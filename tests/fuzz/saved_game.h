// A saved game for the targets that damage one of its files: a coop game on the furnished room, with two
// players, saved as "base" by the game itself.
#pragma once

#include "tests/fuzz/fuzz_game.h"

namespace fuzz {

constexpr const char* GAME_FILE = "save/base/game.sav";
constexpr const char* LEVEL_FILE = "save/base/levels/fuzz.sav";

// Starts a fresh game and puts the saved game in its folder, with one file replaced by the contents.
// Then loads it, lets the players come back and play, and saves and loads what came of it.
void load_damaged(const char* file, std::string_view contents);

} // namespace fuzz
