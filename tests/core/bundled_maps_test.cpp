// The bundled maps hold between them every class that a map can name, so that playing them all spawns
// everything. A class added to the spawn table or the item table fails here until a map holds it.
#include "game/core/spawn_table.h"
#include "game/items/table.h"
#include "host/files.h"
#include "host/map.h"
#include "tests/support/checks.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace {

std::set<std::string> known_classes()
{
    std::set<std::string> names;
    for (const SpawnRow& row : spawns)
        names.emplace(row.classname);
    for (const ItemDef& item : itemlist) {
        if (item.spawn_classname)
            names.emplace(item.spawn_classname);
    }
    return names;
}

// Every word after "classname" in the maps' entity text.
std::set<std::string> classes_on_bundled_maps()
{
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(BUNDLED_MAPS)) {
        std::istringstream text(host::parse_map(host::read_file(file.path()).value()).entity_text);
        for (std::string word; text >> word;) {
            if (word == "classname" && text >> word)
                names.insert(word);
        }
    }
    return names;
}

TEST(BundledMaps, HoldEveryClassAndNoUnknownOne)
{
    const std::set<std::string> known = known_classes();
    const std::set<std::string> placed = classes_on_bundled_maps();
    std::vector<std::string> missing;
    std::vector<std::string> unknown;
    std::ranges::set_difference(known, placed, std::back_inserter(missing));
    std::ranges::set_difference(placed, known, std::back_inserter(unknown));
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(unknown, testing::IsEmpty());
    EXPECT_GT(known.size(), 200U);
}

} // namespace
