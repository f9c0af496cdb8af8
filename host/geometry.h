// Boxes, angles and axes.
#pragma once

#include "game/engine/player_state.h"

#include <algorithm>
#include <numbers>

namespace host {

struct Box {
    Vec3 mins;
    Vec3 maxs;

    Box moved(Vec3 by) const { return {mins + by, maxs + by}; }
    Box grown(float by) const { return {mins - Vec3{by, by, by}, maxs + Vec3{by, by, by}}; }

    Box joined(const Box& other) const
    {
        const Vec3 low = other.mins;
        const Vec3 high = other.maxs;
        return {{std::min(mins.x, low.x), std::min(mins.y, low.y), std::min(mins.z, low.z)},
                {std::max(maxs.x, high.x), std::max(maxs.y, high.y), std::max(maxs.z, high.z)}};
    }

    bool touches(const Box& other) const
    {
        return mins.x <= other.maxs.x && maxs.x >= other.mins.x && mins.y <= other.maxs.y &&
               maxs.y >= other.mins.y && mins.z <= other.maxs.z && maxs.z >= other.mins.z;
    }
};

inline bool is_finite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;
constexpr float DEGREES_PER_PACKED_ANGLE = 360.0f / 65536;

// Where the x, y and z axes of something point once it is turned.
struct Axes {
    Vec3 forward{1, 0, 0};
    Vec3 left{0, 1, 0};
    Vec3 up{0, 0, 1};

    Vec3 turn(Vec3 v) const { return forward * v.x + left * v.y + up * v.z; }
};

Axes axes_of(Vec3 angles);

// The pitch and yaw that look along a direction.
Vec3 angles_of(Vec3 direction);

// The angles that a movement command must hold for a player in this state to look along view.
PackedVec3 command_angles(Vec3 view, const PlayerMoveState& state);

} // namespace host
