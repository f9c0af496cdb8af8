#include "game/core/game_files.h"

#include "game/core/cvars.h"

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
