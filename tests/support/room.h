// The brushes of the closed room that the game tests and the bench play in: x and y from -2048 to 2048, the
// floor at z = 0 and the ceiling at 1024.
#pragma once

#include <string_view>

constexpr std::string_view CLOSED_ROOM = R"(
    brush  -2112 -2112 -64    2112 2112 0
    brush  -2112 -2112 1024   2112 2112 1088
    brush  -2112 -2112 -64   -2048 2112 1088
    brush   2048 -2112 -64    2112 2112 1088
    brush  -2112 -2112 -64    2112 -2048 1088
    brush  -2112  2048 -64    2112 2112 1088
)";
