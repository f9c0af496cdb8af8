// The launcher's logic: the engine's command line, and which scripts set a class.
#include "launcher/class_setters.h"
#include "launcher/command_line.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

// Compares whole lines, spaces included. Empty extra arguments still leave their separator, hence
// the two spaces before +map in the first case and the trailing one in the third. Extra arguments
// pass through unchanged, with their own quotes and spaces.
TEST(LauncherCommandLine, FollowsTheChoices)
{
    const std::pair<LaunchChoices, const wchar_t*> cases[] = {
        {{}, L"quake2 +set game velkor +set skill 1  +map Base1"},
        {{GameType::deathmatch, 3, L"tank", L"+set fraglimit 20", L"arena"},
         L"quake2 +set game velkor +set deathmatch 1 +set skill 3 +exec tank.rc +set fraglimit 20 +map arena"},
        {{GameType::coop, 0, L"", L"", L""}, L"quake2 +set game velkor +set coop 1 +set skill 0 "},
        {{GameType::ctf, 2, L"", L" \"a\" & b ", L"m"},
         L"quake2 +set game velkor +set ctf 1 +set skill 2  \"a\" & b  +map m"},
    };
    for (const auto& [choices, line] : cases)
        EXPECT_EQ(engine_command_line(choices), line);
}

TEST(LauncherClassSetters, AreTheMarkedScriptsOnly)
{
    const std::string marker = "//LAUNCHER: RC File <-- Don't Remove!!!";
    ScratchFolder folder;
    folder.write("unix.rc", marker + "\nset class 1\n");
    // Carriage returns are accepted, and only the last extension is cut from the name.
    folder.write("dos.v2.rc", marker + "\r\nset class 2\r\n");
    folder.write("bare.rc", marker);

    // None of these count: the marker must be the whole first line of a file directly in the
    // folder, with a name before .rc.
    folder.write("empty.rc", "");
    folder.write("longer.rc", marker + "!\n");
    folder.write("second_line.rc", "\n" + marker + "\n");
    folder.write("suffix.rcx", marker + "\n");
    folder.write(".rc", marker + "\n");
    folder.write("folder.rc/inner.rc", marker + "\n");

    // Sorted by name, not in the order of writing.
    EXPECT_THAT(find_class_setters(folder.path), testing::ElementsAre(L"bare", L"dos.v2", L"unix"));
    EXPECT_THAT(find_class_setters(folder.path / "missing"), testing::IsEmpty());
}

} // namespace
