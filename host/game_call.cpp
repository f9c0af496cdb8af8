// The jump out of the game's code after a fatal error.
#include "host/game_call.h"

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

} // namespace

void call_game(const std::function<void()>& code)
{
    const WayOutKeeper keeper;
    std::jmp_buf here;
    if (setjmp(here) != 0)
        throw FatalError(failure);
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
