// Assertions for EXPECT_TRUE and EXPECT_FALSE that show their operands when they fail.
#pragma once

#include "game/engine/vec3.h"

#include <gtest/gtest.h>

// Gives test failures readable vectors and operands: googletest finds PrintTo by its name and
// signature, and PrintToString in is_near goes through it.
inline void PrintTo(Vec3 v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance = 0.01f)
{
    // The distance is a straight line, not per axis, and a NaN coordinate fails the comparison.
    return testing::AssertionResult(VectorLength(actual - expected) <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

inline testing::AssertionResult contains(std::string_view text, std::string_view part)
{
    // An empty part is found in every text.
    return testing::AssertionResult(text.find(part) != text.npos)
           << "looked for \"" << part << "\" in \"" << text << '"';
}
