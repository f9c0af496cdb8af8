// Angles, axes, directions and rotations, and numbers that must fit an integer.
#include "game/core/maths.h"
#include "tests/support/checks.h"

// Compares the vector, angle and truncation functions with values worked out by hand, within a
// tolerance where floats round and exactly where the result is whole.
TEST(Maths, AnglesGiveThreeAxes)
{
    const Axes north = AngleVectors({0, 90, 0});
    EXPECT_TRUE(is_near(north.forward, {0, 1, 0}, 1e-5F));
    EXPECT_TRUE(is_near(north.right, {1, 0, 0}, 1e-5F));
    EXPECT_TRUE(is_near(north.up, {0, 0, 1}, 1e-5F));

    const Axes diving_on_its_side = AngleVectors({30, 0, 90});
    EXPECT_TRUE(is_near(diving_on_its_side.forward, {0.866F, 0, -0.5F}, 1e-3F));
    EXPECT_TRUE(is_near(diving_on_its_side.right, {-0.5F, 0, -0.866F}, 1e-3F));
    EXPECT_TRUE(is_near(diving_on_its_side.up, {0, -1, 0}, 1e-3F));
}

TEST(Maths, DirectionsGiveWholeDegreesCutTowardsZero)
{
    // Looking up is a negative pitch. The fraction is cut before the turn is added: (3, -4, 0)
    // lies at -53.13 degrees, cut to -53, which gives 307.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, 1}, {-90, 0, 0}},   {{0, 0, -1}, {-270, 0, 0}}, {{0, -5, 0}, {0, 270, 0}},
        {{3, 4, 0}, {0, 53, 0}},    {{3, -4, 0}, {0, 307, 0}},  {{4, 0, 3}, {-36, 0, 0}},
        {{4, 0, -3}, {-324, 0, 0}},
    };
    for (const auto& [direction, angles] : cases) {
        EXPECT_EQ(vectoangles(direction), angles);
        EXPECT_EQ(vectoyaw(direction), angles[YAW]);
    }
    EXPECT_TRUE(is_near(vectoangles2({3, -4, 5}), {-45, 306.87F, 0}, 0.01F));
}

TEST(Maths, AnglesWrapIntoOneTurn)
{
    EXPECT_EQ(anglemod(-90), 270);
    EXPECT_EQ(anglemod(405), 45);
    // 270 degrees is 49152 of 65536 steps, which a signed 16-bit number holds as -16384, and that
    // reads back as -90.
    EXPECT_EQ(pack_angle(270), -16384);
    EXPECT_EQ(unpack_angle(-16384), -90);
}

TEST(Maths, RotationAboutAnAxisIsRightHanded)
{
    EXPECT_TRUE(is_near(RotatePointAroundVector({0, 0, 1}, {10, 0, 3}, 90), {0, 10, 3}, 1e-3F));
    // A third of a turn about the diagonal moves each coordinate on to the next axis.
    EXPECT_TRUE(is_near(RotatePointAroundVector(normalized({1, 1, 1}), {1, 2, 3}, 120), {3, 1, 2}, 1e-3F));
}

TEST(Maths, AnyNumberCanBeTruncated)
{
    EXPECT_EQ(truncated(-2.9), -2);
    EXPECT_EQ(truncated(1e30), 2147483647);
    // Written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(truncated(-INFINITY), -2147483647 - 1);
    EXPECT_EQ(truncated(NAN), 0);
}
