// The level file of a saved game: the entities of a map and the level's state.
#include "tests/fuzz/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::load_damaged(fuzz::LEVEL_FILE, {reinterpret_cast<const char*>(data), size});
    return 0;
}
