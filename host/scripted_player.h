// A client that wanders about and shoots at whom it sees. It draws from a generator of its own, so a seed
// gives the same player everywhere and leaves the game's random numbers alone.
#pragma once

#include "host/server.h"

#include <random>

namespace host {

class ScriptedPlayer {
public:
    // Plays for a client that has begun.
    ScriptedPlayer(Server& server, int slot, std::uint32_t seed);

    int slot() const { return slot_; }
    int score() const;

    // Sends one frame's worth of commands.
    void play_frame();

private:
    int below(int limit);
    bool one_in(int chances) { return below(chances) == 0; }
    float between(int low, int high) { return static_cast<float>(low + below(high - low + 1)); }

    const EntityHead& body() const;
    const PlayerState& state() const;
    Vec3 eye() const;

    std::optional<Vec3> nearest_in_sight(bool (*wanted)(const EntityHead&), float range);
    MoveCommand fight(Vec3 enemy);
    MoveCommand wander();

    Server* server_;
    int slot_;
    std::mt19937 generator_;
    float heading_ = 0;      // degrees
    int frames_to_roam_ = 0; // before it heads for a pickup again
    std::int16_t strafe_ = 0;
    Vec3 last_origin_;
};

} // namespace host
