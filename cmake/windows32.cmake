# 32-bit Windows, with MinGW-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# The x87 unit keeps extra precision between steps, and so would round unlike every other target.
string(APPEND CMAKE_CXX_FLAGS_INIT " -msse2 -mfpmath=sse")
