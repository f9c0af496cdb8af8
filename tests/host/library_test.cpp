// The gate of the two built libraries.
#include "host/game_library.h"
#include "host/services.h"

#include <gtest/gtest.h>

#ifdef GATED_LIBRARY
TEST(Libraries, TheModuleHandsOutItsTableOnlyAfterSetExeName)
{
    const host::GameLibrary library(GATED_LIBRARY);
    EXPECT_EQ(library.get_game_api(&host::services()), nullptr);
    library.set_exe_name("engine");
    EXPECT_NE(library.get_game_api(&host::services()), nullptr);
}
#endif

TEST(Libraries, TheSelfArmingOneNeedsNoSetExeName)
{
    const host::GameLibrary library(SELF_ARMING_LIBRARY);
    const GameExports* game = library.get_game_api(&host::services());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->apiversion, 3);
}
