// Conversions between angles and directions.
#include "host/geometry.h"

namespace host {
namespace {

// Turns the pair of axes about the third, the first towards the second.
void turn_pair(Vec3& first, Vec3& second, float degrees)
{
    if (degrees == 0)
        return;
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    // The second axis needs the old first one, so the new first waits in a temporary. Turning x
    // towards y by 90 degrees gives x = (0, 1, 0) and y = (-1, 0, 0).
    const Vec3 turned = first * cosine + second * sine;
    second = second * cosine - first * sine;
    first = turned;
}

} // namespace

Axes axes_of(Vec3 angles)
{
    Axes axes;
    // The order matters, because each turn works on axes that the earlier ones have moved. A
    // positive pitch tips up towards forward, so a pitch of 90 points forward straight down.
    turn_pair(axes.forward, axes.left, angles[YAW]);
    turn_pair(axes.up, axes.forward, angles[PITCH]);
    turn_pair(axes.left, axes.up, angles[ROLL]);
    return axes;
}

Vec3 angles_of(Vec3 direction)
{
    const float pitch = -std::atan2(direction.z, std::hypot(direction.x, direction.y));
    const float yaw = std::atan2(direction.y, direction.x);
    return {pitch / RADIANS_PER_DEGREE, yaw / RADIANS_PER_DEGREE, 0};
}

PackedVec3 command_angles(Vec3 view, const PlayerMoveState& state)
{
    PackedVec3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        const long packed = std::lround(view[axis] / DEGREES_PER_PACKED_ANGLE);
        // The cast wraps by whole turns: with a delta of 0, a view of 270 degrees packs to 49152
        // and is stored as -16384, which is -90 degrees.
        angles[axis] = static_cast<std::int16_t>(packed - state.delta_angles[axis]);
    }
    return angles;
}

} // namespace host
