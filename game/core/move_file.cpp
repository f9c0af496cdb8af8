#include "game/core/move_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif

bool move_file_over(const char* from, const char* to)
{
#ifdef _WIN32
    // There rename refuses a name that is taken.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(from, to) == 0;
#endif
}
