// The Auto Sentry.
#pragma once

#include "game/engine/basics.h"

void Launch_Sentry(GameEntity* player);
