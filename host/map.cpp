// Reads the text of a map.
#include "host/map.h"

#include "game/engine/entity_head.h"
#include "host/fatal_error.h"

#include <sstream>

namespace host {
namespace {

// The model indexes between the world's and the players'.
constexpr int MAX_INLINE_MODELS = MODELINDEX_PLAYER - MODELINDEX_WORLD - 1;

// What one word adds to a brush. The bits are combined, so water warp gives a brush both the
// contents and the surface flag.
struct BrushWord {
    std::string_view word;
    std::uint32_t contents;
    std::uint32_t surface_flags;
};

constexpr BrushWord BRUSH_WORDS[] = {
    {"solid", CONTENT_SOLID, 0},
    {"window", CONTENT_WINDOW, 0},
    {"water", CONTENT_WATER, 0},
    {"slime", CONTENT_SLIME, 0},
    {"lava", CONTENT_LAVA, 0},
    {"playerclip", CONTENT_PLAYERCLIP, 0},
    {"monsterclip", CONTENT_MONSTERCLIP, 0},
    {"sky", 0, SURFACE_SKY},
    {"warp", 0, SURFACE_WARP},
    {"translucent33", 0, SURFACE_TRANSLUCENT_33},
    {"translucent66", 0, SURFACE_TRANSLUCENT_66},
    {"flowing", 0, SURFACE_FLOWING},
};

[[noreturn]] void refuse(const std::istringstream& line, const std::string& why)
{
    // str() gives the whole line, however much of it has been read.
    throw FatalError("Bad map line \"" + line.str() + "\": " + why);
}

Vec3 read_vector(std::istringstream& line)
{
    Vec3 v;
    if (!(line >> v.x >> v.y >> v.z))
        refuse(line, "a number is missing");
    return v;
}

Plane read_slope(std::istringstream& line)
{
    // Scaled to length 1, so that the dot product below is a distance: slope 0 0 2 0 0 64 gives
    // the normal (0, 0, 1) and the distance 64.
    const Vec3 normal = normalized(read_vector(line));
    if (normal.is_zero())
        refuse(line, "the slope has no normal");
    return {normal, DotProduct(normal, read_vector(line))};
}

void read_word(std::istringstream& line, const std::string& word, Brush& brush)
{
    if (word == "slope") {
        brush.slopes.push_back(read_slope(line));
    } else if (word == "texture") {
        std::string name;
        line >> name;
        // A longer name is cut. copy adds no terminator, so the last byte is kept out of its
        // reach.
        name.copy(brush.surface.name, sizeof brush.surface.name - 1);
    } else {
        const BrushWord* known = std::find_if(std::begin(BRUSH_WORDS), std::end(BRUSH_WORDS),
                                              [&](const BrushWord& row) { return row.word == word; });
        if (known == std::end(BRUSH_WORDS))
            refuse(line, "unknown word " + word);
        brush.contents |= known->contents;
        brush.surface.flags |= known->surface_flags;
    }
}

void read_brush(std::istringstream& line, BrushModel& model)
{
    // Braces evaluate from left to right, so the first three numbers are the lowest corner. As
    // arguments of an ordinary call, the two reads could happen in either order.
    Brush brush{.box = {read_vector(line), read_vector(line)}};
    const Vec3 size = brush.box.maxs - brush.box.mins;
    // A flat brush is refused too: one side of length 0 is enough.
    if (std::min({size.x, size.y, size.z}) <= 0)
        refuse(line, "the lowest corner comes first");

    for (std::string word; line >> word && !word.starts_with("//");)
        read_word(line, word, brush);
    // A brush with surface words alone, such as sky, is solid.
    if (!brush.contents)
        brush.contents = CONTENT_SOLID;

    // The first brush sets the box by itself, as joining would stretch it to corners that no brush
    // has.
    model.box = model.brushes.empty() ? brush.box : model.box.joined(brush.box);
    model.brushes.push_back(std::move(brush));
}

// Model 0 belongs to the plain brush lines, so numbers start at 1. A number of -1 wraps to a huge
// value and fails the upper limit.
BrushModel& read_model_number(std::istringstream& line, Map& map)
{
    std::size_t number = 0;
    if (!(line >> number) || number < 1 || number > MAX_INLINE_MODELS)
        refuse(line, "bad model number");
    // Grows but never shrinks. Skipped numbers become models without brushes, and growing may move
    // the models, so the returned reference holds until the next call.
    map.models.resize(std::max(map.models.size(), number + 1));
    return map.models[number];
}

} // namespace

Map parse_map(std::string_view text)
{
    Map map;
    while (!text.empty()) {
        // The length includes the line feed. In a last line without one, npos is cut to the size
        // minus 1, and adding 1 gives the whole rest.
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        std::istringstream line{std::string(text.substr(0, text.find('\n')))};
        std::string word;
        line >> word;
        // The first line that begins with another word ends the brushes. Leaving the loop before
        // the line is removed keeps it as the start of the entity text.
        if (word == "brush")
            read_brush(line, map.models.front());
        else if (word == "model")
            read_brush(line, read_model_number(line, map));
        else if (!word.empty() && !word.starts_with("//"))
            break;
        text.remove_prefix(length);
    }
    map.entity_text = text;
    return map;
}

} // namespace host
