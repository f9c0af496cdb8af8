// The operator's files in the game directory: where they are, and holding one open.
#pragma once

#include "game/core/text.h"

#include <cstdio>
#include <memory>

using GamePath = TextBuilder<511>;

// The file of that name in the directory that the variable "game" names, or else in the engine's own.
// A path that is too long is empty, so that it opens nothing.
GamePath game_path(const char* name, const char* ending = "");

// The test for a name that a map or a player had a say in.
inline bool stays_in_directory(std::string_view name)
{
    return name.find("..") == name.npos;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Closed at the end of its scope, which gi.error never reaches.
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Null when that fails.
inline OpenFile open_file(const GamePath& path, const char* mode)
{
    return OpenFile(std::fopen(path.c_str(), mode));
}

// A file that is written beside its name and moved there only when it is whole, so that a failure keeps the
// earlier one. Like an OpenFile, it must be out of scope before gi.error is called.
class FileReplacement {
public:
    explicit FileReplacement(const char* path);
    ~FileReplacement();

    // Open for writing bytes; null when it could not be created.
    std::FILE* file() const { return draft.get(); }

    // Closes the file and puts it in place. False when that or any write to it failed.
    [[nodiscard]] bool commit();

private:
    GamePath final_path;
    GamePath draft_path;
    OpenFile draft;
};
