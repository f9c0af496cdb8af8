// The game file of a saved game: the players' records and the game's state across maps.
#include "tests/fuzz/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::load_damaged(fuzz::GAME_FILE, {reinterpret_cast<const char*>(data), size});
    return 0;
}
