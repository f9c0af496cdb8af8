// The ray that every laser has in common: it burns what it meets, passes through players and monsters, and
// stops at anything else. What is drawn of it is up to the caller.
#pragma once

#include "game/engine/trace.h"
#include "game/records/damage.h"

constexpr float LASER_RANGE = 2048;

struct Laser {
    GameEntity* source = nullptr;   // the inflictor, which the ray starts by passing
    GameEntity* attacker = nullptr; // may be gone
    const GameEntity* spared = nullptr;
    Vec3 start;
    Vec3 dir; // a unit vector
    int damage = 0;
    MeansOfDeath means = mod_target_laser;
};

// The ray's last stretch.
struct LaserEnd {
    Vec3 from;
    TraceResult trace;
    bool is_stopped = false; // by something that it cannot pass, as opposed to running out
};

LaserEnd burn_through(const Laser& laser);

// Sparks at the end of the ray, in the colour that the source's skin number gives.
void show_laser_sparks(const GameEntity* source, const TraceResult& end, int count);
