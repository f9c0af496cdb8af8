// The launcher, run under Wine and worked through its window.
#include "tests/windows/driver.h"

#include <windowsx.h>

namespace {

struct Launcher : testing::Test {
    Launcher()
    {
        install("gamelaunch.exe", game, "velkor/gamelaunch.exe");
        install("stand_in_engine.exe", game, "quake2.exe");
    }

    // From another directory: the launcher must find its own.
    void start()
    {
        program.emplace(game.path / "velkor/gamelaunch.exe", elsewhere.path);
        form = program->window("Velkor Launcher");
    }

    std::string engine_journal_at_the_end()
    {
        // The launcher may end before the engine it started has written its journal, so the log is
        // read only when no process is left.
        EXPECT_EQ(program->exit_code(), 0u);
        EXPECT_SOON(program->processes(), 0u);
        return game.read("quake2.exe.log");
    }

    std::string started_with(const std::string& command_line)
    {
        return command_line + "\nin " + game.path.string() + "\nshown 1\n";
    }

    // Members go in reverse order, so the program is ended before the folders it runs in are given
    // up.
    ScratchFolder game, elsewhere;
    std::optional<Program> program;
    HWND form;
};

TEST_F(Launcher, StartsTheEngineWithTheDefaults)
{
    start();
    const RECT frame = frame_of(form);
    // (1024 - 560) / 2 is 232, and (768 - 355) / 2 is 206 with the half dropped.
    EXPECT_THAT(frame, testing::FieldsAre(232, 206, 232 + 560, 206 + 355)); // centred on 1024 x 768
    EXPECT_FALSE(GetWindowStyle(form) & WS_CAPTION);
    EXPECT_FALSE(IsWindowEnabled(control_of_class(form, "ComboBox")));

    click(control(form, "Launch"));
    EXPECT_EQ(engine_journal_at_the_end(), started_with("quake2 +set game velkor +set skill 1  +map Base1"));
}

TEST_F(Launcher, StartsTheEngineWithWhatWasChosen)
{
    const std::string marker = "//LAUNCHER: RC File <-- Don't Remove!!!\r\n";
    game.write("velkor/marine.rc", marker);
    game.write("velkor/plain.rc", "set class 1\r\n");
    game.write("velkor/scout.rcx", marker);
    game.write("velkor/tank.rc", marker);
    start();

    toggle(form, "DM");
    toggle(form, "HELL");
    HWND setters = control_of_class(form, "ComboBox");
    // Only marine.rc and tank.rc count: plain.rc lacks the marker and scout.rcx has another
    // ending.
    EXPECT_EQ(ComboBox_GetCount(setters), 2);
    press(VK_TAB);
    press('T');
    EXPECT_SOON(text_of(setters), "tank");
    set_text(control_of_class(form, "Edit", 0), "arena");
    set_text(control_of_class(form, "Edit", 1), "+set fraglimit 20");
    save_screenshot(form, "launcher");

    click(control(form, "Launch"));
    EXPECT_EQ(engine_journal_at_the_end(),
              started_with("quake2 +set game velkor +set deathmatch 1 +set skill 3 +exec tank.rc "
                           "+set fraglimit 20 +map arena"));
}

TEST_F(Launcher, CanBeWorkedWithTheKeyboardAlone)
{
    start();
    // COOP; Easy; no map; past the options to the launch button.
    for (BYTE key : {VK_DOWN, VK_TAB, VK_UP, VK_TAB, VK_BACK, VK_TAB, VK_TAB, VK_RETURN})
        press(key);
    // VK_BACK empties the map's field, so +map is left out and the line ends with the blank after
    // the skill.
    EXPECT_EQ(engine_journal_at_the_end(), started_with("quake2 +set game velkor +set coop 1 +set skill 0 "));
}

TEST_F(Launcher, AfterQuitASecondClickStartsNothing)
{
    start();
    // Found before Quit is clicked, because control() waits for a visible button and throws if
    // there is none by then.
    HWND launch = control(form, "Launch");
    click(control(form, "Quit"));
    click(launch);
    EXPECT_EQ(engine_journal_at_the_end(), "");
}

TEST_F(Launcher, LooksForTheEngineOnlyInTheFolderAbove)
{
    // Engines now lie beside the launcher and in the directory it is started from, and neither may
    // be taken.
    std::filesystem::rename(game.path / "quake2.exe", game.path / "velkor/quake2.exe");
    install("stand_in_engine.exe", elsewhere, "quake2.exe");
    start();

    click(control(form, "Launch"));
    HWND box = program->window("Error!");
    save_screenshot(form, "launcher-error");
    acknowledge(box, "Quake2.exe hasn't been found! Did you installed Velkor into the right directory?");
    EXPECT_EQ(program->exit_code(), 0u);
}

} // namespace
