// The configuration strings of a map, and the indexes of its models, sounds and pictures.
#pragma once

#include "game/engine/config_strings.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

enum class Asset { MODEL, SOUND, IMAGE };

class ConfigStrings {
public:
    const std::string& get(int index) const;
    void set(int index, std::string_view text);

    // Gives a new name the next index. Index 0 stands for the empty name.
    int index_of(Asset kind, std::string_view name);

    // "" for an index that was not handed out.
    const std::string& name_of(Asset kind, int index) const;

    void clear();

    // Everything as one list of texts, for a saved level.
    std::vector<std::string> snapshot() const;
    void restore(const std::vector<std::string>& snapshot);

    // Without the limit, a name that its range has no room for gets an index but no configuration string.
    bool limit_assets = true;

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    struct AssetTable {
        std::vector<std::string> names{1};
        std::unordered_map<std::string, int, TextHash, std::equal_to<>> indexes;
    };

    std::vector<std::string> strings_{CONFIG_COUNT};
    std::array<AssetTable, 3> assets_; // by Asset
};

} // namespace host
