// soak: plays the game for a long time with hostile scripted players, in one mode, from one seed, and
// checks it after every frame. A failure tells how to replay it:
//
//     build/sanitize/soak --mode ctf --seed 17 --frames 200000
//
// Everything that happens follows from the seed: the game's random numbers, the players' choices, and the
// server's map changes, saves and loads. The sanitizers end the run at the first fault that they see.
#include "game/core/cvars.h"
#include "game/items/table.h"
#include "game/records/client.h"
#include "game/records/entity.h"
#include "game/records/item.h"
#include "host/files.h"
#include "host/server.h"
#include "tests/soak/invariants.h"
#include "tests/soak/seat.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <set>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace soak {
namespace {

constexpr const char* USAGE = R"(Usage: soak --mode MODE [--seed N] [--frames N] [--players N] [--saves N]

  --mode MODE     single, coop, deathmatch, classes or ctf
  --seed N        for every choice of the run (default: 1)
  --frames N      how many frames of 0.1 s to run (default: 10000)
  --players N     at most 16; in single player, 1 (default: as many as the mode allows)
  --saves N       every N frames, saves the game aside, loads it and plays on a little (default: 0, never)
  --console 1     shows what the game prints on the server's console
)";

constexpr const char* GAME_FOLDER = "velkor";
constexpr int SAVE_SLOTS = 3;
constexpr int PATIENCE = 50; // frames that a dead player lies before the operator loads a game

struct Variable {
    const char* name;
    const char* value;
};

// Cheats are on everywhere, so that players can give themselves every weapon and item.
struct Mode {
    std::string_view name;
    int max_players;
    std::vector<Variable> variables;
};

const Mode MODES[] = {
    {"single", 1, {{"maxclients", "1"}}},
    {"coop", 16, {{"coop", "1"}, {"maxclients", "16"}}},
    {"deathmatch", 16, {{"deathmatch", "1"}, {"maxclients", "16"}, {"timelimit", "4"}, {"fraglimit", "30"}}},
    {"classes",
     16,
     {{"deathmatch", "1"},
      {"enableclass", "1"},
      {"maxclients", "16"},
      {"timelimit", "4"},
      {"fraglimit", "30"}}},
    {"ctf",
     16,
     {{"deathmatch", "1"}, {"ctf", "1"}, {"maxclients", "16"}, {"timelimit", "6"}, {"capturelimit", "5"}}},
};

// The maps that the game leads from one to the next by their exits.
constexpr const char* FIRST_MAP = "outpost";

struct Options {
    const Mode* mode = nullptr;
    std::uint32_t seed = 1;
    unsigned frames = 10000;
    int players = -1;
    unsigned saves = 0;
    bool shows_console = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

unsigned parse_number(std::string_view text)
{
    unsigned number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || stop != text.data() + text.size())
        throw UsageError('"' + std::string(text) + "\" is not a whole number");
    return number;
}

Options parse_options(std::span<char*> words)
{
    Options options;
    for (std::size_t at = 1; at + 1 < words.size(); at += 2) {
        const std::string_view option = words[at];
        const std::string_view value = words[at + 1];
        if (option == "--mode") {
            const auto mode = std::ranges::find(MODES, value, &Mode::name);
            options.mode = mode == std::end(MODES) ? nullptr : &*mode;
            if (!options.mode)
                throw UsageError("Unknown mode " + std::string(value));
        } else if (option == "--seed") {
            options.seed = parse_number(value);
        } else if (option == "--frames") {
            options.frames = parse_number(value);
        } else if (option == "--players") {
            options.players = static_cast<int>(parse_number(value));
        } else if (option == "--saves") {
            options.saves = parse_number(value);
        } else if (option == "--console") {
            options.shows_console = parse_number(value) != 0;
        } else {
            throw UsageError("Unknown option " + std::string(option));
        }
    }
    if (words.size() % 2 == 0)
        throw UsageError("An option lacks its value");
    if (!options.mode)
        throw UsageError("No mode was given");
    if (options.players < 0 || options.players > options.mode->max_players)
        options.players = options.mode->max_players;
    return options;
}

// What a failure reports, wherever it is caught.
struct Progress {
    const char* program = "soak";
    Options options;
    unsigned frame = 0;

    void report(const std::string& what) const
    {
        std::fflush(stdout);
        std::fprintf(
            stderr,
            "soak: %s at frame %u of mode %s with seed %u\nreplay: %s --mode %s --seed %u --frames %u\n",
            what.c_str(), frame, std::string(options.mode->name).c_str(), options.seed, program,
            std::string(options.mode->name).c_str(), options.seed, frame + 1);
    }
};

Progress progress;

// A fresh game directory with our data files, for as long as this lives.
class GameDirectory {
public:
    explicit GameDirectory(std::uint32_t seed)
    {
        std::random_device random;
        do
            path = fs::temp_directory_path() /
                   ("velkor-soak-" + std::to_string(seed) + '-' + std::to_string(random()));
        while (!fs::create_directory(path));
        fs::copy(fs::path(VELKOR_DATA) / GAME_FOLDER, path / GAME_FOLDER, fs::copy_options::recursive);
    }

    ~GameDirectory()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

GameExports* arm_and_get_game(const EngineImports* imports)
{
    SetExeName("soak");
    return GetGameAPI(imports);
}

std::vector<std::string> bundled_maps()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& file : fs::directory_iterator(BUNDLED_MAPS)) {
        if (file.path().extension() == ".map")
            names.push_back(file.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

std::size_t weapon_count()
{
    return static_cast<std::size_t>(std::ranges::count_if(
        itemlist, [](const ItemDef& item) { return item.item_flags & ITEMFLAG_WEAPON; }));
}

struct Tally {
    int map_changes = 0;
    int saves = 0;
    int loads = 0;
    int saves_aside = 0; // made, loaded and played in a child process
    std::set<std::string> maps_played;
    std::set<const ItemDef*> weapons_fired;
    std::set<int> classes_played; // by players who joined a game with classes

    void look(host::Server& server)
    {
        maps_played.insert(server.map_name());
        for (int slot = 1; slot <= server.engine().max_clients; ++slot) {
            const GameEntity* player = server.entity(slot);
            const ItemDef* weapon = player->inuse && player->client ? player->client->pers.weapon : nullptr;
            if (weapon && player->client->weapstate == WEAPSTATE_FIRING)
                weapons_fired.insert(weapon);
            if (weapon && enableclass && player->client->resp.hasjoined)
                classes_played.insert(player->client->resp.classindex);
        }
    }
};

// The operator's doings: a map change or a new game at the console, a save, a load.
class Operator {
public:
    Operator(host::Server& server, std::uint32_t seed, bool is_single_player)
        : server_(&server), maps_(bundled_maps()), is_single_player_(is_single_player)
    {
        std::seed_seq seeds{seed, 0x09e7u};
        dice_.seed(seeds);
    }

    void act(Tally& tally)
    {
        if (is_single_player_ && has_given_up()) {
            const int slot = below(SAVE_SLOTS);
            server_->execute(saved_[slot] ? "load slot" + std::to_string(slot)
                                          : std::string("map ") + FIRST_MAP);
            tally.loads += saved_[slot] ? 1 : 0;
        } else if (one_in(3000)) {
            const std::string& map = maps_[below(static_cast<int>(maps_.size()))];
            server_->execute((one_in(4) ? "map " : one_in(3) ? "gamemap *" : "gamemap ") + map);
            ++tally.map_changes;
        } else if (one_in(1500) && frames_dead_ == 0) { // nobody saves the game of a dead player
            const int slot = below(SAVE_SLOTS);
            server_->execute("save slot" + std::to_string(slot));
            saved_[slot] = fs::exists(server_->options.save_directory / ("slot" + std::to_string(slot)));
            tally.saves += saved_[slot] ? 1 : 0;
        } else if (const int slot = below(SAVE_SLOTS); one_in(2000) && saved_[slot]) {
            server_->execute("load slot" + std::to_string(slot));
            ++tally.loads;
        }
    }

private:
    int below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }
    bool one_in(int chances) { return below(chances) == 0; }

    // A dead player alone asks for the menu of saved games, which only a person at the engine can answer.
    bool has_given_up()
    {
        const GameEntity* player = server_->entity(1);
        frames_dead_ = player->inuse && player->health <= 0 ? frames_dead_ + 1 : 0;
        return frames_dead_ > PATIENCE;
    }

    host::Server* server_;
    std::vector<std::string> maps_;
    bool is_single_player_;
    int frames_dead_ = 0;
    std::mt19937 dice_;
    std::array<bool, SAVE_SLOTS> saved_{};
};

// A save of the game as it stands must load and play on. It is made, loaded and played in a child process,
// with a save folder of its own, so that the run goes on exactly as it would without it. The child's engine
// saves in deathmatch too. The single player's engine saves no dead player, so neither does this.
bool save_aside_and_load(host::Server& server, const fs::path& folder)
{
    constexpr int FRAMES_AFTER = 5;
    const GameEntity* player = server.entity(1);
    if (single_player() && player->inuse && player->health <= 0)
        return true;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int outcome = EXIT_SUCCESS;
        try {
            fs::create_directory(folder);
            if (fs::exists(server.options.save_directory))
                fs::copy(server.options.save_directory, folder, fs::copy_options::recursive);
            server.options.save_directory = folder;
            server.options.saves_in_deathmatch = true;
            server.execute("save aside; load aside");
            for (int frame = 0; frame < FRAMES_AFTER; ++frame)
                server.run_frame();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "soak: the save made at this frame, loaded: %s\n", error.what());
            outcome = EXIT_FAILURE;
        }
        std::fflush(nullptr);
        _exit(outcome);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// The position of everything, folded into one number, so that two runs of one seed can be compared.
std::uint32_t fingerprint(const host::Server& server)
{
    std::uint32_t sum = 0;
    for (int slot = 0; slot < server.game().num_edicts; ++slot) {
        const EntityHead& ent = host::head_of(server.entity(slot));
        if (!ent.inuse)
            continue;
        for (const float axis : {ent.s.origin.x, ent.s.origin.y, ent.s.origin.z})
            sum = sum * 31 + static_cast<std::uint32_t>(static_cast<std::int32_t>(axis * 8));
    }
    return sum;
}

void soak(const Options& options)
{
    const GameDirectory directory(options.seed);
    std::srand(options.seed);

    host::Server server(arm_and_get_game,
                        {.find_map =
                             [](const std::string& name) {
                                 return host::read_file(fs::path(BUNDLED_MAPS) / (name + ".map"));
                             },
                         .save_directory = directory.path / "save"});
    host::Recorder& recorder = server.engine().recorder;
    recorder.enabled = false;
    if (options.shows_console) {
        recorder.on_print = [](const host::Print& print) {
            if (print.shows_on_console())
                std::fputs(print.text.c_str(), stdout);
        };
    }
    host::Variables& variables = server.engine().variables;
    variables.force("basedir", directory.path.string());
    variables.force("game", GAME_FOLDER);
    variables.force("cheats", "1");
    for (const Variable& variable : options.mode->variables)
        variables.force(variable.name, variable.value);
    server.new_game(FIRST_MAP);

    std::vector<Seat> seats;
    seats.reserve(options.players);
    for (int number = 0; number < options.players; ++number)
        seats.emplace_back(server, number, options.seed);
    Operator console(server, options.seed, options.mode->max_players == 1);
    Invariants invariants(server);
    Tally tally;

    for (progress.frame = 0; progress.frame < options.frames; ++progress.frame) {
        for (Seat& seat : seats)
            seat.play_frame();
        console.act(tally);
        server.run_frame();
        invariants.check();
        tally.look(server);
        if (options.saves && progress.frame % options.saves == options.saves - 1) {
            if (!save_aside_and_load(server, directory.path / "aside"))
                throw std::runtime_error("a save made and loaded aside failed");
            ++tally.saves_aside;
        }
    }
    std::printf(
        "soak: mode %s, seed %u: %u frames, %d maps started (%d by the console, %zu different), %d saves, "
        "%d loads, %d saves loaded aside, %zu of %zu weapons fired, %zu classes played, at most %d entities and %zu blocks of memory, fingerprint %08x\n",
        std::string(options.mode->name).c_str(), options.seed, options.frames, server.maps_started(),
        tally.map_changes, tally.maps_played.size(), tally.saves, tally.loads, tally.saves_aside,
        tally.weapons_fired.size(), weapon_count(), tally.classes_played.size(), invariants.peak_entities(),
        invariants.peak_blocks(), fingerprint(server));
}

} // namespace
} // namespace soak

// The sanitizers call these when they find a fault, before they end the run. Their names are the
// sanitizers' own.
extern "C" void __asan_on_error() // NOLINT(bugprone-reserved-identifier)
{
    soak::progress.report("the address sanitizer found a fault");
}

extern "C" void __ubsan_on_report() // NOLINT(bugprone-reserved-identifier)
{
    soak::progress.report("the undefined-behaviour sanitizer found a fault");
}

int main(int argc, char** argv)
{
    using namespace soak;
    try {
        progress.program = argv[0];
        progress.options = parse_options({argv, argv + argc});
        soak::soak(progress.options);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s\n\n%s", error.what(), USAGE);
        return 2;
    } catch (const std::exception& error) {
        progress.report(error.what());
        return EXIT_FAILURE;
    }
}
