// The gate of the two built libraries.
#include "host/game_library.h"
#include "host/services.h"

#include <gtest/gtest.h>

#include <string>

#ifdef GATED_LIBRARY
namespace {

// Loads the two built libraries and checks when each hands out its table: one gives null until
// set_exe_name is called, the other gives it at once. The string is global because the print hook
// is a plain function that has nowhere else to leave its text.
std::string last_print;

void note_print(const char* format, ...)
{
    // Keeps the format unexpanded, which is enough for a line without arguments.
    last_print = format;
}

} // namespace

TEST(Libraries, TheModuleHandsOutItsTableOnlyAfterSetExeName)
{
    const host::GameLibrary library(GATED_LIBRARY);
    EXPECT_EQ(library.get_game_api(&host::services()), nullptr);
    library.set_exe_name("engine");
    GameExports* game = library.get_game_api(&host::services());
    EXPECT_NE(game, nullptr);

    // Each call takes the engine's table anew.
    EngineImports other = host::services();
    other.dprintf = note_print;
    other.FreeTags = [](int) {};
    // The table stays at the same address, and the shutdown line arriving in note_print proves
    // that the second set of imports took over.
    EXPECT_EQ(library.get_game_api(&other), game);
    game->Shutdown();
    EXPECT_EQ(last_print, "==== ShutdownGame ====\n");
}
#endif

TEST(Libraries, TheSelfArmingOneNeedsNoSetExeName)
{
    const host::GameLibrary library(SELF_ARMING_LIBRARY);
    const GameExports* game = library.get_game_api(&host::services());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->apiversion, 3);
}
