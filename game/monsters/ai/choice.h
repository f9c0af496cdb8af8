// Choosing among sounds, moves or reactions with one random fraction.
#pragma once

#include "game/core/random.h"

template <typename Choice>
Choice one_of_two(Choice first, Choice second)
{
    return random_fraction() < 0.5F ? first : second;
}

// The fractions below which the first and the second of three are taken.
struct Thirds {
    float first = 0.33F;
    float second = 0.66F;
};

template <typename Choice>
Choice one_of_three(Choice first, Choice second, Choice third, Thirds below = {})
{
    const float draw = random_fraction();
    return draw < below.first ? first : draw < below.second ? second : third;
}
