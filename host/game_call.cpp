// The jump out of the game's code after a fatal error.
#include "host/game_call.h"

#include "host/service_clock.h"

#include <csetjmp>
#include <string>

namespace host {
namespace {

std::jmp_buf* way_out = nullptr; // of the innermost call_game
std::string failure;

struct WayOutKeeper {
    std::jmp_buf* const outer = way_out;
    ~WayOutKeeper() { way_out = outer; }
};

// Times the outermost call.
struct GameTimer {
    GameTimer()
    {
        ServiceClock& clock = service_clock();
        if (clock.game_depth++ > 0)
            return;
        ++clock.game_calls;
        if (clock.running)
            clock.game_start = ServiceClock::now();
    }

    // The jump out of a failed service skips the destructors of the timers of the services on the way.
    void unwound() const { service_clock().service_depth = service_depth_at_entry; }

    ~GameTimer()
    {
        ServiceClock& clock = service_clock();
        if (--clock.game_depth == 0 && clock.running)
            clock.in_game += ServiceClock::now() - clock.game_start;
    }

    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    const int service_depth_at_entry = service_clock().service_depth;
};

} // namespace

void call_game(const std::function<void()>& code)
{
    const WayOutKeeper keeper;
    const GameTimer timer;
    std::jmp_buf here;
    if (setjmp(here) != 0) {
        timer.unwound();
        throw FatalError(failure);
    }
    way_out = &here;
    code();
}

void detail::keep_failure(const FatalError& error)
{
    failure = error.what();
}

void detail::leave_game()
{
    // A test may call a function of the game directly, and then there is nowhere to jump to.
    if (!way_out)
        throw FatalError(failure);
    std::longjmp(*way_out, 1);
}

} // namespace host
