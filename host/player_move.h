// The player movement step, which the game calls as gi.Pmove.
#pragma once

#include "game/engine/player_state.h"

namespace host {

// Carries out the record's command, seeing the world only through the record's two callbacks.
void move_player(PlayerMoveRecord& record);

} // namespace host
