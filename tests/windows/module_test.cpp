// The game's DLL, loaded as an engine on Windows loads it.
#include "game/engine/tables.h"
#include "tests/windows/driver.h"

#include <cstdlib>

namespace {

// One test loads the DLL into its own process and asks it for its table; the other has a host
// program play a whole match and judges the exit status and the printed text.
TEST(Module, HandsItsTableToAnEngineThatNeverCallsSetExeName)
{
    HMODULE library = LoadLibrary("gamex86_64.dll");
    ASSERT_TRUE(library);
    void* entry = reinterpret_cast<void*>(GetProcAddress(library, "GetGameAPI"));
    // No import is filled in, so the DLL has to hand over its table without calling the engine.
    const EngineImports imports{};
    EXPECT_TRUE(reinterpret_cast<decltype(&GetGameAPI)>(entry)(&imports));
    FreeLibrary(library);
}

TEST(Module, PlaysAMatchInTheStandInEngine)
{
    ScratchFolder base;
    install("velkor-host.exe", base, "velkor-host.exe");
    install("gamex86_64.dll", base, "velkor/gamex86_64.dll");

    const std::string command =
        "cd /d \"" + base.path.string() +
        "\" && velkor-host --library velkor/gamex86_64.dll "
        "--players 4 --frames 1200 +set game velkor +set deathmatch 1 +set maxclients 16 +map arena >console 2>&1";
    // This returns only when the host has ended, so the console file is complete when it is read.
    const int status = std::system(command.c_str());
    const std::string console = base.read("console");
    EXPECT_EQ(status, 0) << console;
    EXPECT_THAT(console, testing::HasSubstr("Dusk entered the game"));
    EXPECT_THAT(console, testing::HasSubstr("==== ShutdownGame ===="));

    int best_score = 0;
    const std::string heading = "Final scores";
    // The first number after the heading is taken; blanks and line ends before it are skipped.
    std::istringstream(console.substr(console.find(heading) + heading.size())) >> best_score;
    EXPECT_GT(best_score, 0) << console;
}

} // namespace
