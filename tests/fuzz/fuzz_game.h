// What the fuzz targets share: the real game in the stand-in engine, started afresh for every input, and
// the line between an answer and a fault.
//
// The game's own fatal error is an answer: it is how a file or a map that makes no sense is refused. Any
// other failure (a breach of the engine's rules, a crash, a sanitizer's report, a hang) is a fault, and
// aborts the run so that the input is kept.
//
// Each target defines LLVMFuzzerTestOneInput. The fuzzer calls it, and so does the replay driver that CI
// builds with the other tests.
#pragma once

#include "game/records/entity.h"
#include "host/server.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

enum class Mode { SINGLE, COOP, DEATHMATCH, CLASSES, CTF };
constexpr int MODE_COUNT = 5;

// The tests' closed room, x and y from -2048 to 2048, floor at z = 0 and ceiling at 1024, with a pool, a
// slope and three brush models.
extern const std::string ROOM;

// Entities for the room: spawn spots of every kind, weapons, items, a monster and both flags' bases.
extern const std::string_view FURNISHED;

// One of count choices, told by a byte of the input. A digit reads as itself, so that a seed shows its
// choice.
int choice_of(std::uint8_t byte, int count);

// The text of an input, without the zero bytes that no file of the game would hold.
std::string text_of(std::span<const std::uint8_t> input);

class Game {
public:
    // The server of a new game, its game folder emptied. Any map name leads to the room with the
    // entities of "fuzz" (FURNISHED until set otherwise), and saves go to the folder "save".
    static Game& fresh(Mode mode, bool cheats = false);

    host::Server& server() { return *server_; }
    GameEntity* entity(int slot) const { return server_->entity(slot); }

    void set(const std::string& variable, const std::string& value);
    void set_map(std::string_view entities) { map_ = entities; }

    // Names are relative to the game folder.
    void write_file(const std::string& name, std::string_view contents) const;
    std::string read_file(const std::string& name) const; // "" when there is none
    void copy_data_file(const std::string& name) const;   // one of the example files that are shipped

    // Connects and begins; 0 when the game refused.
    int join(std::string_view userinfo);

    // Each player's commands, then a frame. An idle player stands still; a busy one runs ahead and fires
    // while it turns about, so that its shots find what there is.
    void run_frames(int frames, bool busy = false);

    // Runs the steps, and returns when they end or when the game gave up with its own fatal error. A
    // failure of any other kind aborts, but for the engine's own refusals of a map when the input is one
    // (entity text, or a level that names models and maps).
    enum class Input { OTHER, MAP };
    void survive(const std::function<void()>& steps, Input input = Input::OTHER);

private:
    Game();
    void restart(Mode mode, bool cheats);

    std::filesystem::path folder_;
    std::string map_;
    std::optional<host::Server> server_;
    int frames_run_ = 0; // turns the busy players
};

} // namespace fuzz
