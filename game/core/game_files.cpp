/*
 * Builds paths in the game directory and writes files by way of a draft. The constructor opens the
 * draft, the caller fills it through file(), and commit() moves it over the final name; without a
 * commit the destructor deletes it.
 */
#include "game/core/game_files.h"

#include "game/core/cvars.h"
#include "game/core/move_file.h"

namespace {

#ifdef _WIN32
constexpr char SEPARATOR = '\\';
#else
constexpr char SEPARATOR = '/';
#endif

} // namespace

GamePath game_path(const char* name, const char* ending)
{
    GamePath path;
    path.append("%s%c%s%s", *cv_game.text() ? cv_game.text() : "baseq2", SEPARATOR, name, ending);
    return path;
}

FileReplacement::FileReplacement(const char* path)
{
    if (*path != '\0' && final_path.append("%s", path) && draft_path.append("%s.tmp", path))
        draft = open_file(draft_path, "wb");
}

FileReplacement::~FileReplacement()
{
    if (!draft)
        return;
    draft.reset();
    std::remove(draft_path.c_str());
}

bool FileReplacement::commit()
{
    if (!draft || std::ferror(draft.get()))
        return false;
    // release() leaves draft null, so the destructor has nothing left to close or remove.
    if (std::fclose(draft.release()) == 0 && move_file_over(draft_path.c_str(), final_path.c_str()))
        return true;
    std::remove(draft_path.c_str());
    return false;
}
