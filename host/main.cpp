// velkor-host: loads the game's shared object and plays it without a screen or a network.
#include "host/files.h"
#include "host/game_library.h"
#include "host/scripted_player.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace host {
namespace {

// Turns the command line into one run of the game: it loads the module, carries out the +
// commands, lets scripted players join, runs the frames and prints the scores. parse_arguments
// fills an Arguments, and play does the rest in that fixed order. Failures travel as exceptions to
// main, which turns them into a message and an exit code. This text repeats the defaults set in
// Arguments, so the two must change together.
constexpr const char* USAGE = R"(Usage: velkor-host [OPTION...] [+COMMAND [WORD...]]...

  --library FILE   the game module (default: the one beside this program)
  --maps DIR       where NAME.map is looked for (default: the bundled maps)
  --saves DIR      where games are saved (default: nowhere)
  --frames N       how many frames of 0.1 s to run (default: 100)
  --players N      how many scripted players join (default: 0)
  --seed N         for the players and the game's random numbers (default: 1)

Commands: +set NAME VALUE, +exec FILE, +map NAME, +load NAME, +sv WORD...
Example:  velkor-host --players 4 --frames 600 +set deathmatch 1 +map arena
)";

#if defined(_WIN64)
constexpr const char* DEFAULT_LIBRARY = "gamex86_64.dll";
#elif defined(_WIN32)
constexpr const char* DEFAULT_LIBRARY = "gamex86.dll";
#else
constexpr const char* DEFAULT_LIBRARY = "gamemodule.so";
#endif

constexpr int EXIT_USAGE = 2;

// Given out by slot; player_name adds a number once they run out.
constexpr const char* PLAYER_NAMES[] = {"Ash", "Brand", "Cinder", "Dusk", "Ember", "Flint", "Grit", "Haze"};

// Kept apart from other errors so that main can answer it with the usage text and an exit code of
// its own.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::filesystem::path library;
    std::filesystem::path maps = BUNDLED_MAPS;
    std::filesystem::path saves;
    unsigned frames = 100;
    unsigned players = 0;
    unsigned seed = 1;
    std::vector<std::string> commands;
};

// The whole text must be digits. A sign, a blank, an empty text or a trailing letter as in 12x is
// refused, and so is a number too large for unsigned.
unsigned parse_number(const std::string& text)
{
    unsigned number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end)
        throw UsageError("\"" + text + "\" is not a whole number");
    return number;
}

void set_option(Arguments& arguments, const std::string& option, const std::string& value)
{
    if (option == "--library")
        arguments.library = value;
    else if (option == "--maps")
        arguments.maps = value;
    else if (option == "--saves")
        arguments.saves = value;
    else if (option == "--frames")
        arguments.frames = parse_number(value);
    else if (option == "--players")
        arguments.players = parse_number(value);
    else if (option == "--seed")
        arguments.seed = parse_number(value);
    else
        throw UsageError("Unknown option " + option);
}

// Needs at least the program's own path in words. The words after a + word are added to its
// command in quotes, so +set deathmatch 1 becomes set "deathmatch" "1" and a word with blanks
// stays whole.
Arguments parse_arguments(std::span<char*> words)
{
    // Replacing the file name makes /opt/velkor-host look for its module in /opt.
    Arguments arguments{.library = std::filesystem::path(words[0]).replace_filename(DEFAULT_LIBRARY)};
    for (std::size_t at = 1; at < words.size(); ++at) {
        const std::string word = words[at];
        // An option takes the next word as its value whatever that looks like, and may also stand
        // after commands. As the last word it has no value and ends in the error below.
        if (word.starts_with("--") && at + 1 < words.size())
            set_option(arguments, word, words[++at]);
        else if (word.starts_with('+'))
            arguments.commands.push_back(word.substr(1));
        else if (!word.starts_with("--") && !arguments.commands.empty())
            arguments.commands.back() += " \"" + word + '"';
        else
            throw UsageError("Unknown or incomplete argument " + word);
    }
    return arguments;
}

// As in an engine, the command line's variables are set first, write-protected ones included.
void run_commands(Server& server, const std::vector<std::string>& lines)
{
    // Two passes let a variable that stands after +map on the command line still be set before the
    // map starts. A missing value is set as an empty text.
    for (const std::string& line : lines) {
        if (const Command command(line); command.word(0) == "set")
            server.engine().variables.force(command.word(1), command.word(2));
    }
    for (const std::string& line : lines) {
        if (Command(line).word(0) != "set")
            server.execute(line);
    }
}

// Slots count from 1: slot 1 is Ash, slot 8 is Haze, slot 9 is Ash2 and slot 17 is Ash3.
std::string player_name(int slot)
{
    const int count = static_cast<int>(std::size(PLAYER_NAMES));
    const int round = (slot - 1) / count;
    return PLAYER_NAMES[(slot - 1) % count] + (round > 0 ? std::to_string(round + 1) : "");
}

std::vector<ScriptedPlayer> join_players(Server& server, const Arguments& arguments)
{
    std::vector<ScriptedPlayer> players;
    while (players.size() < arguments.players) {
        // Named by the order of joining, while the score table names by slot; the two agree when
        // slots are filled from 1 upwards.
        const std::string name = player_name(static_cast<int>(players.size()) + 1);
        const Admission admission =
            server.connect("\\name\\" + name + "\\skin\\male/grunt\\hand\\2\\fov\\90");
        // Slot 0 means refused. One refusal ends the run, so a game never goes on with fewer
        // players than were asked for.
        if (!admission.slot)
            throw FatalError(name + " was refused: " + admission.refusal);
        server.begin(admission.slot);
        players.emplace_back(server, admission.slot, arguments.seed);
    }
    return players;
}

// Takes a copy, so that sorting leaves the caller's players in their order.
void print_scores(std::vector<ScriptedPlayer> players)
{
    if (players.empty())
        return;
    // Players with equal scores stay in the order in which they joined.
    std::stable_sort(players.begin(), players.end(),
                     [](const ScriptedPlayer& a, const ScriptedPlayer& b) { return a.score() > b.score(); });
    std::puts("\nFinal scores");
    for (const ScriptedPlayer& player : players)
        std::printf("%4d  %s\n", player.score(), player_name(player.slot()).c_str());
    std::puts("");
}

void play(const char* program, const Arguments& arguments)
{
    // Declared before the server and so destroyed after it, also when an exception passes through;
    // the module must stay loaded while the server can call into it.
    const GameLibrary library(arguments.library);
    library.set_exe_name(program);
    // Seeded before the server is built, so that numbers drawn from std::rand during the start
    // depend on the seed too.
    std::srand(arguments.seed);

    // Holds arguments by reference, which works because they outlive the server. A file that can't
    // be read gives an empty optional.
    const auto find_map = [&](const std::string& name) {
        return read_file(arguments.maps / (name + ".map"));
    };
    Server server(library.get_game_api, {.find_map = find_map, .save_directory = arguments.saves});
    Recorder& recorder = server.engine().recorder;
    recorder.enabled = false;
    recorder.on_print = [](const Print& print) {
        if (print.shows_on_console())
            std::fputs(print.text.c_str(), stdout);
    };

    run_commands(server, arguments.commands);
    // Tested after all commands have run, since either +map or +load may start a map.
    if (server.map_name().empty())
        throw UsageError("No map was started");

    std::vector<ScriptedPlayer> players = join_players(server, arguments);
    for (unsigned frame = 0; frame < arguments.frames; ++frame) {
        // The players act before the server runs the frame, in the order of joining.
        for (ScriptedPlayer& player : players)
            player.play_frame();
        server.run_frame();
    }
    // Must come before the shutdown, because the scores are asked of the players while the game
    // still runs.
    print_scores(players);
    server.shut_down();
}

} // namespace
} // namespace host

int main(int argc, char** argv)
{
    // Handled ahead of the parser, which would take a lone --help for an option without its value.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(host::USAGE, stdout);
        return EXIT_SUCCESS;
    }
    try {
        host::play(argv[0], host::parse_arguments({argv, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const host::UsageError& error) {
        // This handler has to stand before the one for std::exception, which would catch a
        // UsageError as well.
        std::fprintf(stderr, "%s\n\n%s", error.what(), host::USAGE);
        return host::EXIT_USAGE;
    } catch (const std::exception& error) {
        // Standard output may be buffered; flushing it puts the game's last prints ahead of the
        // error when both go to one terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "Fatal error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
