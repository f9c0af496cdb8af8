// Stands in for the engine: records how it was started, and runs while its directory has a file "running".
#include "tests/windows/stand_ins/journal.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    record_start();
    while (GetFileAttributes("running") != INVALID_FILE_ATTRIBUTES)
        Sleep(20);
    return 0;
}
