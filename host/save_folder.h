// A saved game on disk. The game writes game.sav and a MAP.sav in levels/ for every visited map. Beside each
// the engine keeps its own share: server.sav, and the map's configuration strings in MAP.strings.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace host {

// What the engine needs to start a saved game again.
struct SavedServer {
    std::string map;
    std::string spawn_point;
    std::map<std::string, std::string> variables;
};

class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::string game_file() const { return (path_ / "game.sav").string(); }
    std::string level_file(const std::string& map) const { return (levels() / (map + ".sav")).string(); }
    bool has_level(const std::string& map) const { return std::filesystem::exists(level_file(map)); }

    // Makes the folder, for the game to write into.
    void create() const { std::filesystem::create_directories(path_); }

    void write_server(const SavedServer& server) const;
    SavedServer read_server() const;

    void write_config(const std::string& map, const std::vector<std::string>& snapshot) const;
    std::vector<std::string> read_config(const std::string& map) const;

    void forget_levels() const;

    // Replaces the visited maps by those of another folder.
    void copy_levels_from(const SaveFolder& other) const;

private:
    std::filesystem::path levels() const { return path_ / "levels"; }

    std::filesystem::path path_;
};

} // namespace host
