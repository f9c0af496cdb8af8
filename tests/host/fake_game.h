// A game that does nothing but note which of its entry points were called, and a fixture that runs it.
#pragma once

#include "host/files.h"
#include "host/server.h"
#include "host/services.h"
#include "tests/support/checks.h"

#include <utility>

class FakeGame : public testing::Test {
protected:
    static constexpr int MAX_CLIENTS = 2;

    // Larger than its head, as a game's record is.
    struct Record : EntityHead {
        int rest[5];
    };

    FakeGame();

    // Every map has these brushes.
    void start(const std::string& brushes = "");

    // Takes the next slot and links it.
    Record& add(Solidity solid, Vec3 origin, Vec3 mins = {-16, -16, -16}, Vec3 maxs = {16, 16, 16});
    static GameEntity* ref(Record& record) { return reinterpret_cast<GameEntity*>(&record); }

    // "" when there is none.
    std::string fatal_error(const std::function<void()>& action);

    // The calls since the last look.
    static std::string take_calls() { return std::exchange(calls, {}); }

    static inline std::array<Record, 16> records;
    static inline std::string calls;
    static inline MoveCommand last_move;
    static inline bool saves_fail = false; // WriteGame ends in a fatal error

    const EngineImports& gi = host::services();
    host::Server server;

private:
    static GameExports* get_game_api(const EngineImports*);

    static inline GameExports exports;
    std::string map_text_;
};
