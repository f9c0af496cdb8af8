// The server frame, which the engine runs ten times a second. It is the game's only loop.
#pragma once

void G_RunFrame();
