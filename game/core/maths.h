// Angles, directions and rotations, and the one safe way from a float to an integer.
#pragma once

#include "game/engine/player_state.h"
#include "game/engine/vec3.h"

#include <array>
#include <cstdint>
#include <limits>

constexpr double PI = 3.14159265358979323846;

// Drops the fraction. A plain cast is undefined for what does not fit, and maps, files and console
// variables can make any number: this gives the nearest that fits, and 0 for what is no number.
constexpr int truncated(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value > Limits::min() && value < Limits::max())
        return static_cast<int>(value);
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

// A counter stepped by the game, which a save may have set to either end of its range: it stops there.
constexpr int stepped(int counter, int step)
{
    return truncated(static_cast<double>(counter) + step);
}

// Rounds to the engine's precision for positions, halves away from zero.
float SnapToEights(float value);

float sin_degrees(float degrees);
float cos_degrees(float degrees);

// Into 0..360, in the engine's steps of a 65536th of a turn.
float anglemod(float degrees);

// Between degrees and those steps.
std::int16_t pack_angle(float degrees);
float unpack_angle(std::int16_t steps);
PackedVec3 pack_angles(Vec3 degrees);
Vec3 unpack_angles(PackedVec3 steps);

// Between units and the eighths in which players move. What does not fit becomes the nearest that does.
PackedVec3 pack_eighths(Vec3 units);
Vec3 unpack_eighths(PackedVec3 eighths);

struct Axes {
    Vec3 forward;
    Vec3 right;
    Vec3 up;
};

Axes AngleVectors(Vec3 angles);
Vec3 forward_of(Vec3 angles);

// The yaw of a direction in whole degrees, 0..359.
float vectoyaw(Vec3 direction);

// The pitch (0..-360) and yaw (0..360) of a direction: in whole degrees, and exactly.
Vec3 vectoangles(Vec3 direction);
Vec3 vectoangles2(Vec3 direction);

// The point that lies offset.x forward of a point, offset.y to its right and offset.z straight above it.
Vec3 G_ProjectSource(Vec3 point, Vec3 offset, const Axes& axes);

inline float distance_between(Vec3 a, Vec3 b)
{
    return VectorLength(a - b);
}

// Grows the box to hold the point.
void AddPointToBounds(Vec3 point, Vec3& mins, Vec3& maxs);

// Turns right-handed about a unit axis through the origin.
Vec3 RotatePointAroundVector(Vec3 axis, Vec3 point, float degrees);
