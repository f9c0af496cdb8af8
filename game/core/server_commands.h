// The operator's "sv" commands.
#pragma once

void ServerCommand();
