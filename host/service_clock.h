// How the time of a call into the game divides between the game's own code and the engine's services, so
// that a benchmark can tell the module's cost apart from that of this stand-in engine.
//
// Every call into the game goes through call_game, and every service through a ServiceTimer. Only the
// outermost of each is timed: a service that calls back into the game (Pmove traces through the game's own
// callbacks) counts whole as the engine's. Reading the clock itself costs time: about one reading's worth of
// every service call falls on the game's side, and so does the way into the game (the timer, the jump
// buffer, the function object) with each call of it. A benchmark measures both shares on empty calls and
// takes them off.
// On x86-64 the clock is the processor's time-stamp counter, which is read in a few nanoseconds.
#pragma once

#include <chrono>
#include <cstdint>

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

namespace host {

struct ServiceClock {
    bool running = false;          // the clock is read only when asked: the tests make many millions of calls
    std::uint64_t in_game = 0;     // ticks in the outermost call_game, services included
    std::uint64_t in_services = 0; // ticks in the outermost services during it
    std::uint64_t service_calls = 0; // outermost ones, counted whether running or not
    std::uint64_t game_calls = 0;    // outermost ones, likewise

    int game_depth = 0;
    int service_depth = 0;
    std::uint64_t game_start = 0;
    std::uint64_t service_start = 0;

    static std::uint64_t now()
    {
#if defined(__x86_64__)
        return __rdtsc();
#else
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
    }

    // Measured against the steady clock on first use, for a few milliseconds.
    static std::chrono::duration<double, std::nano> duration_of(std::uint64_t ticks);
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
            clock.service_start = ServiceClock::now();
    }

    ~ServiceTimer()
    {
        ServiceClock& clock = service_clock();
        if (--clock.service_depth == 0 && clock.running)
            clock.in_services += ServiceClock::now() - clock.service_start;
    }

    ServiceTimer(const ServiceTimer&) = delete;
    ServiceTimer& operator=(const ServiceTimer&) = delete;
};

} // namespace host
