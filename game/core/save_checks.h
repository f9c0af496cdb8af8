// What a loaded record must be like before the game may run on it. A file can hold anything: what the game
// would index with or follow is refused, and a number that it would only compute with is brought into range.
#pragma once

#include "game/records/globals.h"

class SaveReader;

// Against the game that InitGame has set up.
void check_game(SaveReader& file, GameRecord& loaded);

void check_client(SaveReader& file, ClientRecord& client);
void check_level(SaveReader& file, LevelRecord& loaded);
void check_entity(SaveReader& file, GameEntity& ent);

// Once all of them are in their slots.
void check_entities_together(SaveReader& file);

// The class that a load wakes, each with its wait of `delay` ahead, for the flags that it waits for.
inline constexpr const char* WOKEN_AT_LOAD = "target_crosslevel_target";
