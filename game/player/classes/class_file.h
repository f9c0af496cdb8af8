// The class file: classes between a "{" line and a "}" line, each line between them a key, a blank and a
// value. Whatever is not understood is passed over without a message.
#pragma once

#include "game/records/player_class.h"

#include <span>

// What a class is before any key has changed it.
PlayerClassDef default_class();

// Reads a file of the game's folder into as many rows as it has classes, and returns their number.
std::size_t read_class_file(const char* name, std::span<PlayerClassDef> classes);
