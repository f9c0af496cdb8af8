// The game of the fuzz targets, on top of host::Server.
#include "tests/fuzz/fuzz_game.h"

#include "game/records/client.h"
#include "host/files.h"
#include "host/geometry.h"
#include "tests/support/room.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {

// Built when the program starts, so no static initializer of another source file should count on
// it. The three models are what entities name as "*1" to "*3".
const std::string ROOM = std::string(CLOSED_ROOM) + R"(
    brush   400 400 0   600 600 48   water
    brush   -600 400 0   -400 600 32   slope 0 -1 1  0 500 0
    model 1   -32 -32 0   32 32 96
    model 2   -64 -8 0   64 8 128
    model 3   0 0 0   128 128 16
)";

const std::string_view FURNISHED = R"(
{ classname worldspawn message "Fuzz" }
{ classname info_player_start origin "0 0 24" }
{ classname info_player_coop origin "0 128 24" }
{ classname info_player_deathmatch origin "-512 0 24" angle 90 }
{ classname info_player_deathmatch origin "512 -512 24" }
{ classname info_player_team1 origin "-1024 1024 24" }
{ classname info_player_team2 origin "1024 -1024 24" }
{ classname item_flag_team1 origin "-1200 1200 16" }
{ classname item_flag_team2 origin "1200 -1200 16" }
{ classname weapon_shotgun origin "128 0 16" }
{ classname weapon_grenadelauncher origin "128 128 16" }
{ classname weapon_railgun origin "128 -128 16" }
{ classname ammo_shells origin "192 0 16" }
{ classname ammo_grenades origin "192 128 16" }
{ classname item_health origin "256 0 16" }
{ classname item_armor_body origin "256 128 16" }
{ classname item_quad origin "256 -128 16" }
{ classname item_silencer origin "320 0 16" }
{ classname monster_soldier origin "1200 0 24" angle 180 }
)";

namespace {

constexpr const char* GAME_FOLDER = "velkor";
constexpr unsigned SEED = 1;
// The commands share the frame's time between them, so raising this shortens each one and doesn't
// speed the players up.
constexpr int COMMANDS_PER_FRAME = 4;
constexpr std::uint8_t LIGHT_LEVEL = 128;
constexpr std::int16_t BUSY_SPEED = 300;

// ---- Telling the game's fatal error from any other failure

void (*engine_error)(const char* format, ...) __attribute__((noreturn));
// Both kinds of failure reach survive as host::FatalError, and this flag alone tells them apart.
// survive clears it before the steps run.
bool game_gave_up = false;

// Stands in for the engine's error function in the table that the game receives. The flag must be
// set before the call, which doesn't return. The finished text goes through "%s" so that a percent
// sign in it isn't read as a format again; text beyond 4095 characters is cut off.
__attribute__((noreturn, format(printf, 1, 2))) void note_fatal_error(const char* format, ...)
{
    std::array<char, 4096> text;
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    game_gave_up = true;
    engine_error("%s", text.data());
}

// Given to the server in place of GetGameAPI. The game gets a copy of the import table in which
// only error differs, so errors that the engine raises by itself leave game_gave_up unset. The
// copy is static because the game may use it after this call returns.
GameExports* arm_and_get_game(const EngineImports* imports)
{
    static EngineImports watched;
    watched = *imports;
    engine_error = imports->error;
    watched.error = note_fatal_error;
    SetExeName("fuzz");
    return GetGameAPI(&watched);
}

// Moves the whole process into a new folder, so relative paths mean something else afterwards. It
// is called once, when the single Game is constructed.
fs::path make_working_directory()
{
    std::string pattern = (fs::temp_directory_path() / "velkor-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    fs::current_path(pattern);
    // Static so that the exit handler, which can capture nothing, can still reach it. The handler
    // is registered before the Game is complete, so at exit the Game goes first and its folder
    // after it. After std::abort no handler runs and the folder stays.
    static const fs::path made = pattern;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    return pattern;
}

// What an engine itself refuses in a map, and so ends it with an error of its own: a brush model
// that the map lacks, more models or sounds than its tables hold, or a next map that isn't there. The game
// can know none of these beforehand.
bool is_engine_answer(std::string_view failure)
{
    // Tied to the wording of the host's messages: if one is reworded there, survive will abort on
    // maps that it now accepts.
    return failure.starts_with("setmodel: the map has no model ") ||
           failure.find(": overflow at ") != failure.npos || failure.starts_with("Couldn't find the map ");
}

} // namespace

int choice_of(std::uint8_t byte, int count)
{
    // '3' gives 3. The cast keeps bytes below '0' from going negative: 7 - 48 is -41, which
    // becomes 215, and 215 % 5 is 0. The count must be above zero.
    return static_cast<std::uint8_t>(byte - '0') % count;
}

std::string text_of(std::span<const std::uint8_t> input)
{
    std::string text(input.begin(), input.end());
    std::erase(text, '\0');
    return text;
}

Game::Game() : folder_(make_working_directory() / GAME_FOLDER) {}

// There is one Game in the process, and every call restarts it. References from earlier calls then
// refer to the new game, whose folder no longer has the old files.
Game& Game::fresh(Mode mode, bool cheats)
{
    static Game game;
    game.restart(mode, cheats);
    return game;
}

void Game::restart(Mode mode, bool cheats)
{
    // The old server goes before its files are removed and before arm_and_get_game overwrites the
    // import table.
    server_.reset(); // one server at a time
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    fs::create_directories(folder_);
    map_ = FURNISHED;
    frames_run_ = 0;
    // A fixed seed and a frame count back at zero let the same input play the same way again.
    std::srand(SEED);

    const host::ServerOptions options{
        .find_map = [this](const std::string&) { return ROOM + '\n' + map_; },
        .save_directory = folder_ / "save",
    };
    game_gave_up = false;
    try {
        server_.emplace(arm_and_get_game, options);
    } catch (const host::FatalError& error) {
        std::fprintf(stderr, "The game can't be loaded: %s\n", error.what());
        // The input has not been used yet, so a failure here can't be its answer.
        std::abort();
    }
    set("basedir", folder_.parent_path().string());
    set("game", GAME_FOLDER);
    set("maxclients", "4");
    set("cheats", cheats ? "1" : "0");
    set("deathmatch", mode == Mode::DEATHMATCH || mode == Mode::CLASSES || mode == Mode::CTF ? "1" : "0");
    set("coop", mode == Mode::COOP ? "1" : "0");
    set("ctf", mode == Mode::CTF ? "1" : "0");
    set("enableclass", mode == Mode::CLASSES ? "1" : "0");
}

void Game::set(const std::string& variable, const std::string& value)
{
    server_->engine().variables.force(variable, value);
}

void Game::write_file(const std::string& name, std::string_view contents) const
{
    host::write_file(folder_ / name, contents);
}

std::string Game::read_file(const std::string& name) const
{
    // A missing file and an empty one look the same to the caller.
    return host::read_file(folder_ / name).value_or("");
}

void Game::copy_data_file(const std::string& name) const
{
    const std::optional<std::string> contents = host::read_file(fs::path(VELKOR_DATA) / GAME_FOLDER / name);
    if (!contents) {
        std::fprintf(stderr, "The example file %s is missing\n", name.c_str());
        std::abort();
    }
    write_file(name, *contents);
}

int Game::join(std::string_view userinfo)
{
    const host::Admission admission = server_->connect(userinfo);
    if (admission.slot)
        server_->begin(admission.slot);
    return admission.slot;
}

void Game::run_frames(int frames, bool busy)
{
    // frames_run_ goes on from call to call, so a busy player continues its pattern where the last
    // call left it.
    for (int frame = 0; frame < frames; ++frame, ++frames_run_) {
        MoveCommand cmd{.msec = host::FRAME_MSEC / COMMANDS_PER_FRAME, .lightlevel = LIGHT_LEVEL};
        if (busy) {
            cmd.buttons = BUTTON_ATTACK | BUTTON_ANY;
            cmd.forwardmove = BUSY_SPEED;
            // Ten frames to one side, then ten to the other, with a jump on every fifteenth frame.
            cmd.sidemove = frames_run_ % 20 < 10 ? BUSY_SPEED : -BUSY_SPEED;
            cmd.upmove = frames_run_ % 15 == 0 ? BUSY_SPEED : 0;
        }
        for (int slot = 1; slot <= server_->engine().max_clients; ++slot) {
            // Checked again in each frame, since a player may have been dropped in the meantime.
            if (!server_->has_begun(slot) || !entity(slot)->client)
                continue;
            if (busy) {
                // The pitch goes from -30 to 30 degrees in steps of 10 over seven frames. The yaw
                // gains 9 degrees a frame, a full turn in 40.
                const Vec3 view{static_cast<float>(frames_run_ % 7) * 10 - 30,
                                static_cast<float>(frames_run_) * 9, 0};
                // Worked out for each slot, because the conversion depends on that player's own
                // movement state.
                cmd.angles = host::command_angles(view, entity(slot)->client->ps.pmove);
            }
            for (int sent = 0; sent < COMMANDS_PER_FRAME; ++sent)
                server_->think(slot, cmd);
        }
        server_->run_frame();
    }
}

void Game::survive(const std::function<void()>& steps, Input input)
{
    // Otherwise a fatal error of an earlier run would excuse a failure in this one.
    game_gave_up = false;
    try {
        steps();
    } catch (const host::FatalError& error) {
        // The game's own error is accepted for any input. "Couldn't find the map x" from the
        // engine is accepted only for Input::MAP and aborts for the rest. Exceptions of other
        // types aren't caught here at all.
        if (!game_gave_up && !(input == Input::MAP && is_engine_answer(error.what()))) {
            std::fprintf(stderr, "The engine's rules were broken: %s\n", error.what());
            std::abort();
        }
        if (std::getenv("VELKOR_FUZZ_VERBOSE"))
            std::fprintf(stderr, "It ended in a fatal error: %s\n", error.what());
    }
}

} // namespace fuzz
