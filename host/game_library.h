// A game module's shared object, loaded for as long as this lives.
#pragma once

#include "game/engine/tables.h"

#include <filesystem>
#include <memory>

namespace host {

class GameLibrary {
public:
    // Throws FatalError when the file is no game module.
    explicit GameLibrary(const std::filesystem::path& file);

    decltype(&SetExeName) set_exe_name;
    decltype(&GetGameAPI) get_game_api;

private:
    std::unique_ptr<void, void (*)(void*)> handle_;
};

} // namespace host
