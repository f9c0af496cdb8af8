// How the time of a call into the game divides between the game's own code and the engine's services, so
// that a benchmark can tell the module's cost apart from that of this stand-in engine.
//
// Every call into the game goes through call_game, and every service through a ServiceTimer. Only the
// outermost of each is timed: a service that calls back into the game (Pmove traces through the game's own
// callbacks) counts whole as the engine's. Reading the clock itself costs time, and about one reading's
// worth of every service call falls on the game's side; a benchmark measures that share and takes it off
// (see the bench's calibration).
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

struct ServiceClock {
    using Clock = std::chrono::steady_clock;

    bool running = false; // the clock is read only when asked: the tests make many millions of calls
    std::chrono::nanoseconds in_game{};     // in the outermost call_game, services included
    std::chrono::nanoseconds in_services{}; // in the outermost services during it
    std::uint64_t service_calls = 0;        // outermost ones, counted whether running or not

    int game_depth = 0;
    int service_depth = 0;
    Clock::time_point game_start;
    Clock::time_point service_start;
};

ServiceClock& service_clock();

// Whether the code running now is the game's own: inside a call of the game and outside any service.
inline bool in_game_code()
{
    const ServiceClock& clock = service_clock();
    return clock.game_depth > 0 && clock.service_depth == 0;
}

// Lives for as long as a service runs.
class ServiceTimer {
public:
    ServiceTimer()
    {
        ServiceClock& clock = service_clock();
        if (clock.service_depth++ > 0)
            return;
        ++clock.service_calls;
        if (clock.running)
            clock.service_start = ServiceClock::Clock::now();
    }

    ~ServiceTimer()
    {
        ServiceClock& clock = service_clock();
        if (--clock.service_depth == 0 && clock.running)
            clock.in_services += ServiceClock::Clock::now() - clock.service_start;
    }

    ServiceTimer(const ServiceTimer&) = delete;
    ServiceTimer& operator=(const ServiceTimer&) = delete;
};

} // namespace host
