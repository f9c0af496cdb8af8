// The stand-in engine's maps: text files of brushes, one a line, followed by the entity text.
//
//     // A floor, a pool, a ramp that rises along x, and a door.
//     brush   -512 -512 -16   512 512 0
//     brush   -200 -200 0   -100 -100 48   water
//     brush   0 0 0   128 64 64   slope -1 0 2  0 0 0
//     model 1   200 -32 0   208 32 96
//     { classname worldspawn }
//     { classname func_door model *1 angle -1 }
//
// "brush" adds to the world and "model N" to the inline model "*N", whose coordinates are relative to its
// entity's origin. Six numbers give the lowest and the highest corner of a box. These words may follow:
//
//     solid (the default), window, water, slime, lava, playerclip, monsterclip     what fills it
//     sky, warp, translucent33, translucent66, flowing                             its surface flags
//     texture NAME                                                                 its surface name
//     slope NX NY NZ  X Y Z     cuts off what lies before the plane with this normal through this point
//
// The entity text begins at the first line that is neither a brush, a comment nor empty.
#pragma once

#include "game/engine/trace.h"
#include "host/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Faces out of its brush.
struct Plane {
    Vec3 normal;
    float dist;
};

// The convex space that lies within a box and behind some slopes.
struct Brush {
    Box box;
    std::vector<Plane> slopes;
    std::uint32_t contents = 0;
    TraceSurface surface{};
};

struct BrushModel {
    Box box;
    std::vector<Brush> brushes;
};

struct Map {
    std::vector<BrushModel> models{1}; // the world, then "*1", "*2" ...
    std::string entity_text;
};

// Throws FatalError for a bad brush.
Map parse_map(std::string_view text);

} // namespace host
