// Reading and writing whole files.
#include "host/files.h"

#include "host/fatal_error.h"

#include <fstream>
#include <sstream>

namespace host {

// Moves whole files between disk and strings in binary mode, so that line ends stay as they are,
// and tests names for path characters.
std::optional<std::string> read_file(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void write_file(const std::filesystem::path& path, std::string_view contents)
{
    std::error_code shows_when_writing;
    // An error here is ignored, because opening the file then fails as well and the test below
    // reports it.
    std::filesystem::create_directories(path.parent_path(), shows_when_writing);
    std::ofstream file(path, std::ios::binary);
    file << contents;
    // Closing flushes the buffer, so a failed last write shows in the state tested next.
    file.close();
    if (!file)
        throw FatalError("Couldn't write " + path.string());
}

bool is_plain_name(std::string_view name)
{
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\:") == name.npos;
}

} // namespace host
