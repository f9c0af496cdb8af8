// What describes a shot, so that no call depends on the order of bare numbers.
#pragma once

#include "game/records/damage.h"

// How far a bullet may stray to either side and up or down, in units at a range of 8192.
struct Spread {
    int horizontal = 0;
    int vertical = 0;
};

struct BulletShot {
    int damage = 0;
    int kick = 0;
    Spread spread;
    MeansOfDeath means = mod_unknown;
};

struct GrenadeShot {
    int damage = 0;
    int speed = 0;
    float timer = 0; // seconds
    float damage_radius = 0;
};

struct RocketShot {
    int damage = 0; // of a direct hit
    int speed = 0;
    int radius_damage = 0;
    float damage_radius = 0;
};
