// The three floats in which the engine and the game exchange positions, directions and angles.
#pragma once

#include <cmath>

// A position or direction in world units (z is up), or angles in degrees: x pitch, y yaw, z roll.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float scale) { return *this = *this * scale; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr bool is_zero() const { return x == 0 && y == 0 && z == 0; }
};

// The axes of a Vec3 that holds angles. A positive pitch looks down.
constexpr int PITCH = 0;
constexpr int YAW = 1;
constexpr int ROLL = 2;

constexpr float DotProduct(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 CrossProduct(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float VectorLength(Vec3 v)
{
    return std::sqrt(DotProduct(v, v));
}

// Scales v to length 1 and returns its former length. A zero vector stays zero.
inline float VectorNormalize(Vec3& v)
{
    const float length = VectorLength(v);
    if (length != 0)
        v *= 1 / length;
    return length;
}

// The unit vector along v, or zero for a zero vector.
inline Vec3 normalized(Vec3 v)
{
    VectorNormalize(v);
    return v;
}
