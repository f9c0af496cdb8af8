/*
 * Runs one session from start to end: finds Winamp's command line, checks the playlist, starts
 * Winamp, waits for its window, loads the playlist, starts the engine and then polls for commands
 * until the engine ends or the user closes the launcher. The system is reached only through the
 * Desktop that is passed down, and nothing is remembered here between calls except in files. A
 * step that cannot go on throws Failure, which unwinds to CorPlayMain. Winamp is closed there, on
 * the normal way out as well as after a Failure.
 */
#include "corplay/music_launcher.h"

#include <sstream>
#include <stdexcept>

namespace {

constexpr char PLAYER_FILE[] = "CORPLAY.INI";
constexpr char PLAYLIST_FILE[] = "CORPLAY.M3U";
constexpr char COMMAND_FILE[] = "CORPLAY.TXT";

constexpr int POLL_MS = 100;
constexpr int PLAYER_PATIENCE_MS = 60'000; // a first start may ask the user questions

constexpr int NO_SUCH_FILE_HERTZ = 10'000;
constexpr int NO_SUCH_FILE_MS = 1000;

enum WinampCommand {
    WINAMP_PREVIOUS = 40044,
    WINAMP_PLAY = 40045,
    WINAMP_PAUSE = 40046,
    WINAMP_STOP = 40047,
    WINAMP_NEXT = 40048,
    WINAMP_VOLUME_UP = 40058,
    WINAMP_VOLUME_DOWN = 40059,
    WINAMP_FORWARD_5_SECONDS = 40060,
    WINAMP_BACK_5_SECONDS = 40061,
};

struct MusicCommand {
    char character;
    WinampCommand command;
    // How often the command is sent for one character. Rows that leave it out send it once.
    int times = 1;
};

constexpr MusicCommand MUSIC_COMMANDS[] = {
    {'+', WINAMP_VOLUME_UP, 5}, {'-', WINAMP_VOLUME_DOWN, 5}, {'<', WINAMP_PREVIOUS},
    {'>', WINAMP_NEXT},         {'P', WINAMP_PLAY},           {'S', WINAMP_STOP},
    {'W', WINAMP_PAUSE},        {'[', WINAMP_BACK_5_SECONDS}, {']', WINAMP_FORWARD_5_SECONDS},
};

// Ends the run; its text is what the user is told.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// Hands the text back unchanged if it fits with its terminator: 1023 characters pass, 1024 throw.
std::string fitting(std::string text, const std::string& what)
{
    if (text.size() >= TEXT_BUFFER_SIZE)
        throw Failure(what + " is too long!");
    return text;
}

std::string full_path(Desktop& desktop, const std::string& name)
{
    return fitting(desktop.current_directory() + "\\" + name, "The path of the playlist");
}

// The remembered one, or else the user is asked and the answer is remembered.
std::string player_command_line(Desktop& desktop)
{
    std::string line = desktop.read_text(PLAYER_FILE).value_or("");
    // Only the first line counts. Without a line break find_first_of gives npos, and substr then
    // keeps the whole text.
    line = line.substr(0, line.find_first_of("\r\n"));

    // A missing file reads as empty above, so missing, empty and blank files all lead to the
    // question.
    if (line.find_first_not_of(" \t") == std::string::npos) {
        const std::optional<std::string> path = desktop.ask_for_player();
        if (!path)
            throw Failure("You must have Winamp 2.xx installed to use CorPlay!");
        // Without quotes, "c:\program files\..." would start c:\program.exe if there were one.
        line = '"' + *path + '"';
        if (!desktop.write_text(PLAYER_FILE, line + '\n'))
            throw Failure("Error opening CORPLAY.INI!");
    }
    return fitting(line, "Winamp's command line");
}

// False when the user closed the launcher first.
bool await_player_window(Desktop& desktop)
{
    // Counts the time asked for, not the time that passed: after 600 waits of 100 ms the next miss
    // throws. The window is looked for before each wait, so one that is already there costs no
    // delay.
    for (int waited = 0; !desktop.find_player_window(); waited += POLL_MS) {
        if (waited >= PLAYER_PATIENCE_MS)
            throw Failure("Winamp's window did not appear!");
        if (desktop.wait(POLL_MS) == WaitEnd::dismissed)
            return false;
    }
    return true;
}

void replace_playlist(Desktop& desktop, const std::string& path)
{
    // Adding alone would put the file behind whatever the list already holds.
    desktop.clear_playlist();
    desktop.add_to_playlist(path);
}

void load_named_file(Desktop& desktop, const std::string& arguments)
{
    std::string name;
    // Extraction skips leading blanks and stops at the next one, so "F  a.m3u x" yields a.m3u and
    // a name cannot contain a space.
    std::istringstream(arguments) >> name;
    const std::string path = full_path(desktop, name);
    if (desktop.can_read(path))
        replace_playlist(desktop, path);
    else
        desktop.beep(NO_SUCH_FILE_HERTZ, NO_SUCH_FILE_MS);
}

void relay_command(Desktop& desktop)
{
    const std::optional<std::string> text = desktop.read_text(COMMAND_FILE);
    if (!text)
        return;
    // Without this, the next poll would carry out the same command again.
    desktop.delete_file(COMMAND_FILE);

    if (text->starts_with('F'))
        return load_named_file(desktop, text->substr(1));
    for (const auto& [character, command, times] : MUSIC_COMMANDS) {
        if (!text->starts_with(character))
            continue;
        // A '+' sends the volume command five times, a '>' sends its command once.
        for (int sent = 0; sent < times; ++sent)
            desktop.send_command(command);
    }
}

void play(Desktop& desktop, std::string_view command_tail)
{
    // Whatever can be refused is refused before anything is started.
    const std::string player = player_command_line(desktop);
    if (!desktop.can_read(PLAYLIST_FILE))
        throw Failure("Error opening CORPLAY.M3U!");
    const std::string playlist = full_path(desktop, PLAYLIST_FILE);
    const std::string engine = fitting(
        "..\\QUAKE2.EXE +set game cor +exec corplay.cfg " + std::string(command_tail), "The command line");

    if (!desktop.start_player(player))
        throw Failure("Error starting Winamp! Delete CORPLAY.INI to locate it again.");
    if (!await_player_window(desktop))
        return;
    replace_playlist(desktop, playlist);

    if (!desktop.start_engine(engine))
        throw Failure("Error starting QUAKE2.EXE!");
    // Sent once the engine is running, so that the music waits for a command from the game.
    desktop.send_command(WINAMP_STOP);

    // Either other result, the engine's end or a closed window, leaves the loop and returns
    // normally.
    while (desktop.wait(POLL_MS) == WaitEnd::timed_out)
        relay_command(desktop);
}

} // namespace

void CorPlayMain(Desktop& desktop, std::string_view command_tail)
{
    try {
        play(desktop, command_tail);
        desktop.close_player();
    } catch (const Failure& failure) {
        // Closed before the message is shown, so that Winamp does not stay open until the user has
        // answered it.
        desktop.close_player();
        desktop.show_error(failure.what());
    }
}
