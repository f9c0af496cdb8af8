// A stage for the benchmark's scenes: the real game in the stand-in engine, in a closed room, with players
// who hold their controls, and the cost of each frame to the module itself.
//
// The room is the one of the game tests (tests/support/room.h). Nothing is recorded for later reading, as in
// a long run.
#pragma once

#include "game/records/entity.h"
#include "host/server.h"

#include <cstdint>
#include <string>
#include <string_view>

// What one step of the server cost the module.
struct Cost {
    double module_ms = 0; // in the game's code, less the services and the clock's share of them
    double clock_ms = 0;  // that share, taken off
    std::uint64_t service_calls = 0;
    std::uint64_t game_calls = 0;
    std::uint64_t heap_allocations = 0;   // malloc or new from the game's own code
    std::uint64_t tagged_allocations = 0; // TagMalloc

    Cost& operator+=(const Cost& other);
};

class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Takes effect at once, latched ones too. The mode of the game is set before start().
    void set(const std::string& variable, const std::string& value);

    // A new game on the room with this entity text; a worldspawn and an info_player_start are added.
    void start(std::string_view entities);
    void enable_saves();

    // Connects and begins a player there, looking at a point. Returns the slot.
    int join(const std::string& name, Vec3 origin, Vec3 looking_at);
    void command(int slot, std::string_view line);
    void hold_attack(int slot);

    GameEntity* entity(int slot) const { return server_.entity(slot); }
    int entity_slots() const { return server_.game().num_edicts; }         // those ever used on this map
    int count(const std::function<bool(const GameEntity&)>& wanted) const; // of those in use
    int entities_in_use() const;

    // One frame: each player's controls as four commands of 25 ms, then the game's frame.
    Cost run_frame();
    void run_frames(int frames);
    // Of every frame since start(), settling ones included.
    const Cost& all_frames() const { return all_frames_; }

    // The cost of anything else the server is asked to do, such as a save.
    Cost measure(const std::function<void()>& action);

    host::Server& server() { return server_; }

private:
    std::string directory_;
    std::string map_text_;
    host::Server server_;
    std::map<int, MoveCommand> controls_; // by slot
    Cost all_frames_;
};

// The clock's own cost that falls on the game's side of a service call, and of a call into the game, in
// milliseconds (see stage.cpp).
double clock_share_ms();
double entry_share_ms();

// Formats a few entities, one a line: { classname NAME origin "X Y Z" angle A }.
std::string entity_line(std::string_view classname, Vec3 origin, float angle = 0);
