// The Disruptor's seeking shot and its pain daemon.
#pragma once

#include "game/records/shot.h"

constexpr const char* PAIN_DAEMON_CLASS = "pain daemon";

// Without a target it flies straight.
void fire_tracker(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, GameEntity* target);
