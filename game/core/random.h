// Every chance in the game, drawn from the standard library's generator, which the module never seeds.
//
// C++ leaves the order of operands and of arguments open. Draw once in a statement, or inside braces,
// which are evaluated from left to right: otherwise one seed plays out differently on another compiler.
#pragma once

#include "game/engine/vec3.h"

#include <cstdlib>

// 0 up to but not including count; 0 when there is nothing to choose from.
inline int random_below(int count)
{
    return count > 0 ? std::rand() % count : 0;
}

// 0..1, both included.
inline float random_fraction()
{
    constexpr int LARGEST = 0x7FFF;
    return static_cast<float>(std::rand() & LARGEST) / LARGEST;
}

// -1..1
inline float random_signed()
{
    return 2 * (random_fraction() - 0.5F);
}

// Three draws each: x, y, z.
inline Vec3 random_fractions()
{
    return {random_fraction(), random_fraction(), random_fraction()};
}

inline Vec3 random_signed_vector()
{
    return {random_signed(), random_signed(), random_signed()};
}
