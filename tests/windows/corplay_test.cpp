// The music launcher, run under Wine with stand-ins for the engine and the player.
#include "tests/windows/driver.h"

namespace {

struct CorPlay : testing::Test {
    CorPlay()
    {
        install("CorPlay.exe", game, "cor/CorPlay.exe");
        install("stand_in_engine.exe", game, "QUAKE2.EXE");
        install("stand_in_player.exe", game, "my music/winamp.exe");
        game.write("cor/CORPLAY.INI", '"' + player + "\"\r\n");
        game.write("cor/CORPLAY.M3U", "");
    }

    // The tail goes right behind the quoted program name, so it has to bring its own leading
    // blank. A second start() first destroys the earlier Program, and with it whatever still runs
    // in its job.
    void start(const std::string& tail = "") { program.emplace(cor + "\\CorPlay.exe", cor, tail); }
    std::string player_journal() { return game.read("my music/winamp.exe.log"); }

    void expect_all_to_end()
    {
        EXPECT_EQ(program->exit_code(), 0u);
        EXPECT_SOON(program->processes(), 0u);
    }

    // Renamed into place, so that it is never seen half written.
    void leave_command(const std::string& text)
    {
        game.write("cor/draft", text);
        std::filesystem::rename(game.path / "cor/draft", game.path / "cor/CORPLAY.TXT");
        // Waiting until the launcher has taken the file away keeps the next command from replacing
        // one not yet read.
        EXPECT_SOON(game.has("cor/CORPLAY.TXT"), false);
    }

    // Members are destroyed from the last to the first, so the program and its children are
    // stopped before the folder with their files is removed. The strings below are built from this
    // one, so it has to stay in front of them.
    ScratchFolder game;
    const std::string cor = game.path.string() + "\\cor";
    const std::string player = game.path.string() + "\\my music\\winamp.exe";
    const std::string playlist_loaded =
        '"' + player + "\"\nin " + cor + "\nshown 7\nuser 0 101\ndata 0 100 " + cor + "\\CORPLAY.M3U$\n";
    const std::string stop = "command 40047 0\n";
    std::optional<Program> program;
};

TEST_F(CorPlay, RelaysEveryCommandAndClosesThePlayerWhenTheEngineEnds)
{
    game.write("running", "");
    game.write("cor/boss.m3u", "");
    start("   +map \"two words\"");
    std::string expected = playlist_loaded + stop;
    EXPECT_SOON(player_journal(), expected);
    EXPECT_SOON(game.read("QUAKE2.EXE.log"),
                "..\\QUAKE2.EXE +set game cor +exec corplay.cfg +map \"two words\"\nin " +
                    game.path.string() + "\nshown 1\n");

    // Each row has the text, the number expected in the journal and how often. "+" adds five lines
    // "command 40058 0"; the rows with 0 must add nothing, which the comparison after the loop
    // would reveal.
    const std::tuple<const char*, int, int> commands[] = {
        {"+", 40058, 5}, {"-", 40059, 5}, {"<", 40044, 1},      {">", 40048, 1}, {"P", 40045, 1},
        {"S", 40047, 1}, {"W", 40046, 1}, {"[", 40061, 1},      {"]", 40060, 1}, {"?", 0, 0},
        {"", 0, 0},      {"F", 0, 0},     {"F gone.m3u", 0, 0},
    };
    for (const auto& [text, number, times] : commands) {
        leave_command(text);
        for (int sent = 0; sent < times; ++sent)
            expected += "command " + std::to_string(number) + " 0\n";
    }
    // The line end must not become part of the name, which is looked up in "cor".
    leave_command("F boss.m3u\r\n");
    expected += "user 0 101\ndata 0 100 " + cor + "\\boss.m3u$\n";
    EXPECT_SOON(player_journal(), expected);

    std::filesystem::remove(game.path / "running");
    expect_all_to_end();
    EXPECT_EQ(player_journal(), expected + "close\n");
}

TEST_F(CorPlay, TheFirstRunAsksForThePlayer)
{
    std::filesystem::remove(game.path / "cor/CORPLAY.INI");
    start();
    click(control(program->window("Please locate your Winamp EXE file..."), "Cancel"));
    HWND box = program->window("CorPlay");
    save_screenshot(box, "corplay-error");
    acknowledge(box, "You must have Winamp 2.xx installed to use CorPlay!");
    expect_all_to_end();

    install("stand_in_engine.exe", game, "my.exe"); // where an unquoted path would lead
    start();
    HWND dialog = program->window("Please locate your Winamp EXE file...");
    save_screenshot(dialog, "corplay-locate");
    EXPECT_EQ(text_of(focus_in(dialog)), "winamp.exe");
    set_text(focus_in(dialog), player);
    press(VK_RETURN);
    expect_all_to_end();
    EXPECT_EQ(game.read("cor/CORPLAY.INI"), '"' + player + "\"\r\n");
    EXPECT_EQ(player_journal(), playlist_loaded + stop + "close\n");
    EXPECT_THAT(game.read("QUAKE2.EXE.log"),
                testing::StartsWith("..\\QUAKE2.EXE +set game cor +exec corplay.cfg \n"));
}

TEST_F(CorPlay, AMissingEngineIsReportedAndThePlayerClosed)
{
    std::filesystem::remove(game.path / "QUAKE2.EXE");
    start();
    acknowledge(program->window("CorPlay"), "Error starting QUAKE2.EXE!");
    expect_all_to_end();
    EXPECT_EQ(player_journal(), playlist_loaded + "close\n");
}

TEST_F(CorPlay, ClosingItsWindowClosesThePlayerAndLeavesTheEngine)
{
    game.write("running", "");
    start();
    HWND window = program->window("CorPlay", "CorPlayWndClass");
    EXPECT_TRUE(IsIconic(window));
    EXPECT_SOON(player_journal(), playlist_loaded + stop);

    PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program->exit_code(), 0u);
    EXPECT_SOON(player_journal(), playlist_loaded + stop + "close\n");
    // The one left is the engine, kept going by the file "running" until Program's destructor ends
    // the job.
    EXPECT_SOON(program->processes(), 1u);
}

TEST_F(CorPlay, APlayerThatOpensNoWindowIsNotLeftBehind)
{
    install("stand_in_engine.exe", game, "mute.exe");
    game.write("cor/CORPLAY.INI", "..\\mute.exe");
    // The player is started in "cor", so its file lies there and not in the game folder. It keeps
    // the player running, so the count of processes reaches 0 only if the launcher ends the player
    // itself.
    game.write("cor/running", "");
    start();
    EXPECT_SOON(game.has("mute.exe.log"), true);

    PostMessage(program->window("CorPlay", "CorPlayWndClass"), WM_SYSCOMMAND, SC_CLOSE, 0);
    expect_all_to_end();
    EXPECT_FALSE(game.has("QUAKE2.EXE.log"));
}

TEST_F(CorPlay, GivesUpAfterAMinuteWithoutThePlayersWindow)
{
    install("stand_in_engine.exe", game, "mute.exe");
    game.write("cor/CORPLAY.INI", "..\\mute.exe");
    game.write("cor/running", "");
    // Taken before the start, so the launcher's whole wait is measured. After 45 seconds of sleep,
    // a box due at 60 comes about 15 seconds into the driver's patience.
    const ULONGLONG started = GetTickCount64();
    start();
    // The launcher waits as long as the driver's patience lasts, so most of that wait is sat out here.
    Sleep(45'000);
    HWND box = program->window("CorPlay");
    const ULONGLONG waited = GetTickCount64() - started;
    EXPECT_GE(waited, 60'000u);
    EXPECT_LT(waited, 80'000u);
    EXPECT_SOON(program->processes(), 1u); // the player is gone before the box shows
    acknowledge(box, "Winamp's window did not appear!");
    expect_all_to_end();
    EXPECT_FALSE(game.has("QUAKE2.EXE.log"));
}

} // namespace
