// Keeps the configuration strings and hands out asset indexes.
#include "host/config_strings.h"

#include "host/fatal_error.h"

namespace host {
namespace {

// Keeps a flat list of strings, with every index checked on access, and one table of names for
// each kind of asset. index_of gives a new name the next place in its table and copies it into
// that kind's range of the strings; name_of goes the other way. snapshot flattens both, and
// restore replays them through set and index_of, so names get their old indexes back because they
// return in their old order.
struct AssetRange {
    const char* service;
    int first_string;
};

// By Asset.
constexpr AssetRange ASSET_RANGES[] = {
    {"modelindex", CONFIG_MODELS}, {"soundindex", CONFIG_SOUNDS}, {"imageindex", CONFIG_IMAGES}};

int checked(int index)
{
    if (index < 0 || index >= CONFIG_COUNT)
        throw FatalError("configstring: bad index " + std::to_string(index));
    return index;
}

} // namespace

const std::string& ConfigStrings::get(int index) const
{
    return strings_[checked(index)];
}

void ConfigStrings::set(int index, std::string_view text)
{
    strings_[checked(index)] = text;
}

int ConfigStrings::index_of(Asset kind, std::string_view name)
{
    // The empty name is in no hash map; it has index 0 because the table's list of names begins
    // with it.
    if (name.empty())
        return 0;
    AssetTable& table = assets_[static_cast<int>(kind)];
    if (const auto known = table.indexes.find(name); known != table.indexes.end())
        return known->second;

    const AssetRange& range = ASSET_RANGES[static_cast<int>(kind)];
    // The list already holds the empty name, so the first new model gets index 1 and string
    // CONFIG_MODELS + 1.
    const int index = static_cast<int>(table.names.size());
    if (index < CONFIG_RANGE)
        set(range.first_string + index, name);
    else if (limit_assets)
        throw FatalError(std::string(range.service) + ": overflow at " + std::string(name));
    // Reached after the overflow check, so a refused name leaves the table unchanged.
    table.names.emplace_back(name);
    table.indexes.emplace(name, index);
    return index;
}

const std::string& ConfigStrings::name_of(Asset kind, int index) const
{
    const std::vector<std::string>& names = assets_[static_cast<int>(kind)].names;
    return names[index > 0 && index < std::ssize(names) ? index : 0];
}

void ConfigStrings::clear()
{
    strings_.assign(CONFIG_COUNT, {});
    assets_.fill({});
}

// The strings, then each table's names. Every table begins with the empty name, which so parts them.
std::vector<std::string> ConfigStrings::snapshot() const
{
    std::vector<std::string> texts = strings_;
    for (const AssetTable& table : assets_)
        texts.insert(texts.end(), table.names.begin(), table.names.end());
    return texts;
}

void ConfigStrings::restore(const std::vector<std::string>& snapshot)
{
    clear();
    // Each empty text after the strings moves on to the next table. The tail "", "a", "b", "",
    // "c", "" gives models a = 1 and b = 2, sound c = 1 and no pictures.
    int table = -1;
    for (int at = 0; at < std::ssize(snapshot); ++at) {
        if (at < CONFIG_COUNT)
            set(at, snapshot[at]);
        else if (snapshot[at].empty())
            ++table;
        else if (table >= 0 && table < std::ssize(assets_))
            index_of(static_cast<Asset>(table), snapshot[at]);
    }
    if (table != std::ssize(assets_) - 1)
        throw FatalError("The saved configuration strings are damaged");
}

} // namespace host
