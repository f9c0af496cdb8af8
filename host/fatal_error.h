// How a run fails: the game called gi.error, broke a rule of the engine, or was given a bad file.
#pragma once

#include <stdexcept>

namespace host {

struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace host
