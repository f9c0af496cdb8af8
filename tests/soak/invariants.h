// What must hold after every frame of the soak, whatever the players did.
#pragma once

#include "host/server.h"

#include <map>

namespace soak {

// Thrown when a check fails; says what failed and where.
struct Breach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Invariants {
public:
    explicit Invariants(host::Server& server) : server_(&server) {}

    // Throws Breach.
    void check();

    int peak_entities() const { return peak_entities_; }
    std::size_t peak_blocks() const { return peak_blocks_; }

private:
    void check_entities();
    void check_ammunition();
    void check_flags_and_techs();
    void check_growth();

    host::Server* server_;
    int map_ = -1; // the server's count of maps started, when the baselines were taken
    int baseline_entities_ = 0;
    std::size_t baseline_blocks_ = 0; // of the level's memory
    int peak_entities_ = 0;
    std::size_t peak_blocks_ = 0;
    std::size_t first_game_blocks_ = 0;
    std::map<std::string, int> first_entities_; // by map, when it started first
    std::array<bool, 2> flag_set_up_{};         // since the map started
    std::array<bool, 4> tech_seen_{};           // since the map started
    bool techs_unchecked_ = false;              // on this map
};

} // namespace soak
