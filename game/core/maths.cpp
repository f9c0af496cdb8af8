// Trigonometry is done in double precision and then rounded, so that all processors agree on the result.
#include "game/core/maths.h"

#include <algorithm>

namespace {

using Matrix3 = std::array<Vec3, 3>; // by rows

constexpr double STEPS_PER_TURN = 65536;
constexpr int STEP_MASK = 0xFFFF;

enum class Precision { WHOLE_DEGREES, EXACT };

// The angle of (x, y) from the x axis, 0..360. The fraction goes before a negative angle is turned round.
float bearing(double y, double x, Precision precision)
{
    // In whole degrees -45.7 becomes -45 and then 315; cutting the fraction after the turn would
    // give 314.
    double degrees = std::atan2(y, x) * 180 / PI;
    if (precision == Precision::WHOLE_DEGREES)
        degrees = truncated(degrees);
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

float yaw_of(Vec3 direction, Precision precision)
{
    if (direction.x == 0)
        return direction.y == 0 ? 0 : direction.y > 0 ? 90 : 270;
    return bearing(direction.y, direction.x, precision);
}

Vec3 angles_of(Vec3 direction, Precision precision)
{
    // With no level part there is no yaw to find. Straight up is -90 and straight down -270; a
    // zero direction also takes this branch and gives -270.
    if (direction.x == 0 && direction.y == 0)
        return {direction.z > 0 ? -90.0F : -270.0F, 0, 0};
    const float level_length = VectorLength({direction.x, direction.y, 0});
    // Pitch grows downwards, hence the minus sign. For (1, 0, -1) the bearing is 315 and the pitch
    // -315, the same direction as 45.
    return {-bearing(direction.z, level_length, precision), yaw_of(direction, precision), 0};
}

int angle_steps(float degrees)
{
    // The mask brings negative angles and whole turns into 0..65535: -90 degrees is -16384 steps,
    // which becomes 49152, or 270 degrees.
    return truncated(degrees * STEPS_PER_TURN / 360) & STEP_MASK;
}

Matrix3 transposed(const Matrix3& m)
{
    return {{{m[0].x, m[1].x, m[2].x}, {m[0].y, m[1].y, m[2].y}, {m[0].z, m[1].z, m[2].z}}};
}

Vec3 transformed(const Matrix3& m, Vec3 v)
{
    return {DotProduct(m[0], v), DotProduct(m[1], v), DotProduct(m[2], v)};
}

// The point less its part along the normal, which may have any length.
Vec3 ProjectPointOnPlane(Vec3 point, Vec3 normal)
{
    const Vec3 unit = normalized(normal);
    return point - unit * DotProduct(point, unit);
}

Vec3 PerpendicularVector(Vec3 unit)
{
    // Starts from the axis that the vector leans on least. A unit vector's smallest part is at
    // most about 0.58, so what the projection leaves is never near zero and can be normalized. For
    // (0, 0, 1) the x axis is taken, as a tie keeps the earlier one.
    int smallest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (std::abs(unit[axis]) < std::abs(unit[smallest]))
            smallest = axis;
    }
    Vec3 along_axis;
    along_axis[smallest] = 1;
    return normalized(ProjectPointOnPlane(along_axis, unit));
}

Matrix3 R_ConcatRotations(const Matrix3& a, const Matrix3& b)
{
    // The columns of b become rows, so that transforming a row of a by them gives that row of the
    // product a times b.
    const Matrix3 columns = transposed(b);
    return {transformed(columns, a[0]), transformed(columns, a[1]), transformed(columns, a[2])};
}

} // namespace

float SnapToEights(float value)
{
    // Adding half a step away from zero makes the truncation round: 0.3 becomes 2.4, then 2.9,
    // then 2 eighths, or 0.25, and -0.3 mirrors it.
    return static_cast<float>(truncated(value * 8 + (value > 0 ? 0.5F : -0.5F))) * 0.125F;
}

float sin_degrees(float degrees)
{
    return static_cast<float>(std::sin(degrees * (PI / 180)));
}

float cos_degrees(float degrees)
{
    return static_cast<float>(std::cos(degrees * (PI / 180)));
}

float anglemod(float degrees)
{
    return static_cast<float>(360 / STEPS_PER_TURN * angle_steps(degrees));
}

std::int16_t pack_angle(float degrees)
{
    // Steps from 32768 up turn negative in 16 bits, so 270 degrees is stored as -16384 and
    // unpack_angle returns -90. Compare unpacked angles with that in mind.
    return static_cast<std::int16_t>(angle_steps(degrees));
}

float unpack_angle(std::int16_t steps)
{
    return static_cast<float>(360 / STEPS_PER_TURN * steps);
}

PackedVec3 pack_angles(Vec3 degrees)
{
    return {pack_angle(degrees.x), pack_angle(degrees.y), pack_angle(degrees.z)};
}

Vec3 unpack_angles(PackedVec3 steps)
{
    return {unpack_angle(steps[0]), unpack_angle(steps[1]), unpack_angle(steps[2])};
}

PackedVec3 pack_eighths(Vec3 units)
{
    const auto pack = [](float value) {
        // Cuts towards zero where SnapToEights rounds: 1.2 is 9.6 eighths and becomes 9, or 1.125.
        // The clamp holds positions within -4096..4095.875, where a bare cast would wrap to the
        // far side.
        return static_cast<std::int16_t>(std::clamp(truncated(value * 8), INT16_MIN, INT16_MAX));
    };
    return {pack(units.x), pack(units.y), pack(units.z)};
}

Vec3 unpack_eighths(PackedVec3 eighths)
{
    return {eighths[0] * 0.125F, eighths[1] * 0.125F, eighths[2] * 0.125F};
}

Axes AngleVectors(Vec3 angles)
{
    // Angles of zero give forward (1, 0, 0), right (0, -1, 0) and up (0, 0, 1): y points left. A
    // positive pitch lowers forward.
    const float sp = sin_degrees(angles[PITCH]);
    const float cp = cos_degrees(angles[PITCH]);
    const float sy = sin_degrees(angles[YAW]);
    const float cy = cos_degrees(angles[YAW]);
    const float sr = sin_degrees(angles[ROLL]);
    const float cr = cos_degrees(angles[ROLL]);
    return {
        .forward = {cp * cy, cp * sy, -sp},
        .right = {-sr * sp * cy + cr * sy, -sr * sp * sy - cr * cy, -sr * cp},
        .up = {cr * sp * cy + sr * sy, cr * sp * sy - sr * cy, cr * cp},
    };
}

Vec3 forward_of(Vec3 angles)
{
    // The forward row of AngleVectors alone; roll has no part in it.
    const float cp = cos_degrees(angles[PITCH]);
    return {cp * cos_degrees(angles[YAW]), cp * sin_degrees(angles[YAW]), -sin_degrees(angles[PITCH])};
}

float vectoyaw(Vec3 direction)
{
    return yaw_of(direction, Precision::WHOLE_DEGREES);
}

Vec3 vectoangles(Vec3 direction)
{
    return angles_of(direction, Precision::WHOLE_DEGREES);
}

Vec3 vectoangles2(Vec3 direction)
{
    return angles_of(direction, Precision::EXACT);
}

Vec3 G_ProjectSource(Vec3 point, Vec3 offset, const Axes& axes)
{
    return point + axes.forward * offset.x + axes.right * offset.y + Vec3{0, 0, offset.z};
}

void AddPointToBounds(Vec3 point, Vec3& mins, Vec3& maxs)
{
    // The box must hold sensible bounds beforehand: one that starts as zeros will always include
    // the origin.
    for (int axis = 0; axis < 3; ++axis) {
        mins[axis] = std::min(mins[axis], point[axis]);
        maxs[axis] = std::max(maxs[axis], point[axis]);
    }
}

Vec3 RotatePointAroundVector(Vec3 axis, Vec3 point, float degrees)
{
    // Into a frame whose z is the axis, round that z, and back out.
    const Vec3 across = PerpendicularVector(axis);
    // The rows are at right angles and of unit length as long as axis is, which is why the
    // transpose below serves as the inverse. The product acts from right to left: into the frame,
    // turn, back. About (0, 0, 1), 90 degrees take (1, 0, 0) to (0, 1, 0).
    const Matrix3 into_frame{across, CrossProduct(axis, across), axis};
    const float sine = sin_degrees(degrees);
    const float cosine = cos_degrees(degrees);
    const Matrix3 turn{{{cosine, -sine, 0}, {sine, cosine, 0}, {0, 0, 1}}};
    return transformed(R_ConcatRotations(R_ConcatRotations(transposed(into_frame), turn), into_frame), point);
}
