/*
 * Searches one folder, without its subfolders, for scripts whose first line is exactly the marker.
 * The extension is tested first, so other files aren't opened.
 */
#include "launcher/class_setters.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MARKER = "//LAUNCHER: RC File <-- Don't Remove!!!";

bool begins_with_marker_line(const fs::path& script)
{
    // One character more than the marker tells whether the line ends there.
    std::string head(MARKER.size() + 1, '\0');
    std::ifstream file(script, std::ios::binary);
    file.read(head.data(), std::ssize(head));
    // A short file leaves fewer characters, and one that can't be opened leaves none, so neither
    // matches by its padding.
    head.resize(static_cast<std::size_t>(file.gcount()));
    return head.substr(0, head.find_first_of("\r\n")) == MARKER;
}

} // namespace

std::vector<std::wstring> find_class_setters(const fs::path& folder)
{
    std::vector<std::wstring> names;
    std::error_code error;
    // With an error code the iterator becomes the end one on failure instead of throwing, so the
    // names found so far are still returned.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".rc" && begins_with_marker_line(entry->path()))
            names.push_back(entry->path().stem().wstring());
    }
    std::ranges::sort(names);
    return names;
}
