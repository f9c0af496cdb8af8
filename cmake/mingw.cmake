# What the two Windows toolchains share. CMAKE_SYSTEM_PROCESSOR picks the compiler.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-windres)

# The system's own printf is not C99's: its snprintf leaves a full buffer unterminated.
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")

# The vectoriser raises an inline variable's alignment in one object file and relies on it, although the
# linker may keep another file's copy.
string(APPEND CMAKE_CXX_FLAGS_INIT " -fno-tree-vectorize")

# Each file stands alone: it needs no DLL beyond the system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -s")
