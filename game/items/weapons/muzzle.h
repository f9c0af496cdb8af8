// Where a player's shots start, and where they point.
#pragma once

#include "game/core/maths.h"
#include "game/engine/basics.h"

struct Muzzle : Axes {
    Vec3 point;
};

// The offsets that several families share: forward of, right of and above the eye.
constexpr Vec3 GUN_OFFSET{0, 8, -8};
constexpr Vec3 LAUNCHER_OFFSET{8, 8, -8};
constexpr Vec3 SIDEARM_OFFSET{24, 8, -8};

// The muzzle at this offset from the eye, pointing where the player aims, or by these angles off that.
Muzzle muzzle_at(const GameEntity* player, Vec3 offset, Vec3 deflection = {});

// The player's aim, turned to the left by this many degrees.
Vec3 aim_turned(const GameEntity* player, float yaw);
