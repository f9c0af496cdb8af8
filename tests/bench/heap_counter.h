// The heap allocations that the game's own code has made since the program started.
#pragma once

#include <cstdint>

std::uint64_t game_heap_allocations();
std::uint64_t game_heap_bytes(); // usable bytes of those blocks, freed or not
