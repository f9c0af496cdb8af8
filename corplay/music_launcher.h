// Couples Winamp to one run of the engine with Corvane: starts both, relays the music commands that the
// game leaves in CORPLAY.TXT, and closes Winamp when the engine ends.
#pragma once

#include "corplay/desktop.h"

#include <string_view>

// command_tail is handed on to the engine.
void CorPlayMain(Desktop& desktop, std::string_view command_tail);
