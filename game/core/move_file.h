// The one file operation in which the platforms differ. It sits apart so that the names of the Windows
// headers never meet the game's.
#pragma once

// Renames a file, replacing one that has the new name. On failure both stay as they were.
[[nodiscard]] bool move_file_over(const char* from, const char* to);
