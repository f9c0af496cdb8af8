// What players say to each other.
#pragma once

#include "game/engine/basics.h"

enum ChatKind {
    CHAT_TO_ALL,
    CHAT_TO_TEAM,
    CHAT_WHOLE_LINE, // a line that is no command: to all, its first word included
};

void Cmd_Say_f(GameEntity* player, ChatKind kind);
