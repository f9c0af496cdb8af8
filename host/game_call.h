// The way into the game's code, and the way out after a fatal error. The game is built without
// exceptions, so a FatalError jumps over its stack frames, unwinding nothing, and is thrown anew beyond.
#pragma once

#include "host/fatal_error.h"

#include <functional>

namespace host {

// Runs code of the game. Throws FatalError when a service that it calls fails.
void call_game(const std::function<void()>& code);

namespace detail {
void keep_failure(const FatalError& error);
[[noreturn]] void leave_game();
} // namespace detail

// Does the work of a service for the game. Does not return when the work throws FatalError.
template <typename Work>
auto serve(Work work)
{
    try {
        return work();
    } catch (const FatalError& error) {
        detail::keep_failure(error);
    }
    detail::leave_game();
}

} // namespace host
