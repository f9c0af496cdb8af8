// The music launcher's logic: its settings, the two programs it starts, and its refusals.
#include "corplay/music_launcher.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace {

using std::string;
using testing::ElementsAre;
using Events = std::vector<string>;

// A desktop in memory. The engine leaves one of `commands` at each poll, and ends after the last.
struct MusicLauncher : testing::Test, Desktop {
    // The path comes without a trailing backslash. The launcher adds one when it joins it to a
    // file name, which the length tests below count on.
    string current_directory() override { return directory; }
    bool can_read(const string& file) override { return files.contains(file); }
    std::optional<string> read_text(const string& file) override
    {
        return can_read(file) ? std::optional(files[file]) : std::nullopt;
    }
    bool write_text(const string& file, const string& text) override
    {
        if (writable)
            files[file] = text;
        return writable;
    }
    void delete_file(const string& file) override { files.erase(file); }

    std::optional<string> ask_for_player() override { return chosen_player; }
    void show_error(const string& text) override { events.push_back("error " + text); }
    void beep(int hertz, int milliseconds) override
    {
        events.push_back("beep " + std::to_string(hertz) + " " + std::to_string(milliseconds));
    }

    // The attempt is recorded whether or not it succeeds. player_runs then holds the outcome, and
    // close_player depends on it.
    bool start_player(const string& command_line) override
    {
        events.push_back("player " + command_line);
        return player_runs = player_starts;
    }
    // The window appears by the fake clock, which only wait moves on. A launcher that looked for
    // it without waiting would never see it unless player_window_at is 0.
    bool find_player_window() override { return clock >= player_window_at; }
    void send_command(int command) override { events.push_back(std::to_string(command)); }
    void clear_playlist() override { events.push_back("clear"); }
    void add_to_playlist(const string& path) override { events.push_back("add " + path); }
    // Silent when no player runs, so a "close" in the events proves that a started player was
    // closed.
    void close_player() override
    {
        if (player_runs)
            events.push_back("close");
    }

    bool start_engine(const string& command_line) override
    {
        events.push_back("engine " + command_line);
        return engine_runs = engine_starts;
    }
    WaitEnd wait(int milliseconds) override
    {
        // The time counts even when the wait ends early, so clock is the sum of all the waits
        // asked for.
        clock += milliseconds;
        if (dismissed)
            return WaitEnd::dismissed;
        // Until the engine runs, a wait only passes time. The commands stay queued while the
        // launcher looks for the player's window.
        if (!engine_runs)
            return WaitEnd::timed_out;
        if (commands.empty())
            return WaitEnd::engine_ended;
        // The file is there when the wait returns, for the launcher to read and delete. One that
        // it left behind would be overwritten by the next command.
        files["CORPLAY.TXT"] = commands.front();
        commands.pop_front();
        return WaitEnd::timed_out;
    }

    // Resets only the events and the running programs. The clock, the files and the settings of
    // the desktop carry over, so a test can call it repeatedly and change one thing at a time.
    Events run(const string& tail = "")
    {
        events.clear();
        player_runs = engine_runs = false;
        CorPlayMain(*this, tail);
        return events;
    }

    // What happens after the five steps of the start.
    Events relay(const string& command)
    {
        // With one command queued, the first poll delivers it and the second finds the engine
        // ended.
        commands = {command};
        run();
        EXPECT_FALSE(files.contains("CORPLAY.TXT"));
        // The five are the player, "clear", "add", the engine and 40047, so this is for runs in
        // which both programs start. The final "close" is part of the result.
        return {events.begin() + 5, events.end()};
    }

    string directory = "C:\\cor";
    std::map<string, string> files{{"CORPLAY.INI", "amp\n"}, {"CORPLAY.M3U", ""}};
    std::optional<string> chosen_player;
    std::deque<string> commands;
    bool writable = true, player_starts = true, engine_starts = true, dismissed = false;
    // The reading of clock from which the window can be found; 0 means at once.
    int player_window_at = 0;

    // Whether each program was started in the present run, unlike player_starts and engine_starts,
    // which say whether a start would succeed.
    bool player_runs = false, engine_runs = false;
    int clock = 0;
    Events events;
};

TEST_F(MusicLauncher, StartsBothInOrderAndClosesThePlayerAfterTheEngine)
{
    player_window_at = 5000;
    EXPECT_THAT(run(),
                ElementsAre("player amp", "clear", "add C:\\cor\\CORPLAY.M3U",
                            "engine ..\\QUAKE2.EXE +set game cor +exec corplay.cfg ", "40047", "close"));
    // The clock must reach 5000 before the window is found, and the wait that reports the engine's
    // end adds to it too.
    EXPECT_EQ(clock, 5100);
}

TEST_F(MusicLauncher, TakesTheFirstLineOfItsSettingsWithoutTheLineEnd)
{
    for (const char* text : {"\"a b\" /x", "\"a b\" /x\nmore\n", "\"a b\" /x\r\n"}) {
        files["CORPLAY.INI"] = text;
        EXPECT_EQ(run().front(), "player \"a b\" /x");
    }
}

TEST_F(MusicLauncher, AsksForThePlayerWhenItKnowsNoneAndQuotesThePath)
{
    chosen_player = "c:\\program files\\winamp.exe";
    // No file, an empty file and a blank first line all count as no known player.
    for (const char* text : {static_cast<const char*>(nullptr), "", " \n"}) {
        files.erase("CORPLAY.INI");
        if (text)
            files["CORPLAY.INI"] = text;
        // Without the quotes, the space in "program files" would split the path on the command
        // line.
        EXPECT_EQ(run().front(), "player \"c:\\program files\\winamp.exe\"");
        EXPECT_EQ(files["CORPLAY.INI"], "\"c:\\program files\\winamp.exe\"\n");
    }
}

TEST_F(MusicLauncher, TroubleWithItsFilesStartsNothing)
{
    files.clear();
    EXPECT_THAT(run(), ElementsAre("error You must have Winamp 2.xx installed to use CorPlay!"));
    chosen_player = "amp";
    writable = false;
    EXPECT_THAT(run(), ElementsAre("error Error opening CORPLAY.INI!"));
    writable = true;
    // The chosen player can now be saved, so the run gets as far as the playlist, which
    // files.clear() removed. No "player" event comes first, so the playlist is checked before
    // anything starts.
    EXPECT_THAT(run(), ElementsAre("error Error opening CORPLAY.M3U!"));
}

TEST_F(MusicLauncher, AFailedStartIsReportedAndLeavesNoPlayer)
{
    engine_starts = false;
    EXPECT_THAT(run(), ElementsAre("player amp", "clear", testing::_, testing::_, "close",
                                   "error Error starting QUAKE2.EXE!"));
    player_window_at = 1'000'000;
    EXPECT_THAT(run(), ElementsAre("player amp", "close", "error Winamp's window did not appear!"));
    // The clock was not reset, so this limits the waiting of both runs together. The window would
    // come at 1,000,000, long after the launcher gives up.
    EXPECT_EQ(clock, 60'000);
    dismissed = true;
    // A dismissal while waiting for the window closes the player but is no error.
    EXPECT_THAT(run(), ElementsAre("player amp", "close"));
    player_starts = false;
    EXPECT_THAT(run(), ElementsAre("player amp", testing::StartsWith("error Error starting Winamp!")));
}

TEST_F(MusicLauncher, RefusesTextThatOverfillsABuffer)
{
    // The directory's 6 characters, a backslash and 1017 more make 1024, one more than fits beside
    // the terminating zero in 1024 bytes.
    EXPECT_THAT(relay("F " + string(1017, 'x')),
                ElementsAre("close", "error The path of the playlist is too long!"));
    // The fixed part of the engine's command line has 46 characters, its last space included. A
    // tail of 977 makes 1023 and passes; one of 978 makes 1024 and is refused before the player
    // starts.
    EXPECT_EQ(run(string(1023 - 46, 'x')).back(), "close");
    EXPECT_THAT(run(string(1024 - 46, 'x')), ElementsAre("error The command line is too long!"));
    // 1012 characters, a backslash and the 11 of CORPLAY.M3U make 1024 again.
    directory = string(1012, 'x');
    EXPECT_THAT(run(), ElementsAre("error The path of the playlist is too long!"));
    // The directory is still too long, so this also shows that the player's command line is
    // checked first.
    files["CORPLAY.INI"] = string(1024, 'x');
    EXPECT_THAT(run(), ElementsAre("error Winamp's command line is too long!"));
}

TEST_F(MusicLauncher, ActsOnTheFirstCharacterOfACommandFile)
{
    files["C:\\cor\\boss.m3u"] = "";
    // Only the first character selects the action: "PS" acts once, as P, while "p" and " P" do
    // nothing. After F, blanks and line ends are skipped and the name stops at the next blank. A
    // missing name or file gives a beep and leaves the playlist alone.
    const std::pair<const char*, Events> cases[] = {
        {"+", Events(5, "40058")},
        {"PS\n", {"40045"}},
        {"", {}},
        {"p", {}},
        {" P", {}},
        {"F \t\nboss.m3u more", {"clear", "add C:\\cor\\boss.m3u"}},
        {"Fboss.m3u", {"clear", "add C:\\cor\\boss.m3u"}},
        {"F gone.m3u", {"beep 10000 1000"}},
        {"F", {"beep 10000 1000"}},
    };
    for (auto [command, expected] : cases) {
        // Each run ends by closing the player, so the table leaves that out. The loop variables
        // are copies, which is why the expected list can be extended here.
        expected.push_back("close");
        EXPECT_EQ(relay(command), expected) << command;
    }
}

} // namespace
