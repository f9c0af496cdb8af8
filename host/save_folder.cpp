// The engine's own save files are lists of texts, each ended by a zero byte.
#include "host/save_folder.h"

#include "host/fatal_error.h"
#include "host/files.h"

#include <sstream>

namespace host {
namespace {

// Stores the engine's share of a saved game as flat lists of texts and looks after the folder of
// visited maps. The server and config methods only arrange their data as such a list, which
// write_texts and read_texts turn into bytes and back. Nothing in a file names its entries, so
// their order is the format, and a writer and its reader must change together.
void write_texts(const std::filesystem::path& path, const std::vector<std::string>& texts)
{
    std::string contents;
    // An empty text still leaves its zero byte and so keeps its place. A text with a zero byte
    // inside would come back as two.
    for (const std::string& text : texts)
        contents += text + '\0';
    write_file(path, contents);
}

// A signal that the process catches may cut a copy short, as a timer of the program that runs the server
// does; the copy is then made again, over what it had copied.
void copy_files(const std::filesystem::path& from, const std::filesystem::path& to)
{
    for (;;) {
        std::error_code error;
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              error);
        if (!error)
            return;
        if (error != std::errc::interrupted)
            throw std::filesystem::filesystem_error("cannot copy", from, to, error);
    }
}

std::vector<std::string> read_texts(const std::filesystem::path& path)
{
    const std::optional<std::string> contents = read_file(path);
    if (!contents)
        throw FatalError("Couldn't open " + path.string());
    std::istringstream stream(*contents);
    std::vector<std::string> texts;
    // The final zero byte ends the last text without starting another, so "a\0b\0" gives two texts
    // and an empty file none.
    for (std::string text; std::getline(stream, text, '\0');)
        texts.push_back(text);
    return texts;
}

} // namespace

void SaveFolder::write_server(const SavedServer& server) const
{
    std::vector<std::string> texts{server.map, server.spawn_point};
    for (const auto& [name, value] : server.variables)
        texts.insert(texts.end(), {name, value});
    write_texts(path_ / "server.sav", texts);
}

SavedServer SaveFolder::read_server() const
{
    const std::filesystem::path file = path_ / "server.sav";
    const std::vector<std::string> texts = read_texts(file);
    // Map and spawn point make two texts and each variable adds two, so three variables give 8.
    // Zero is even as well and needs its own test.
    if (texts.empty() || texts.size() % 2 != 0)
        throw FatalError(file.string() + " is damaged");
    SavedServer server{texts[0], texts[1]};
    for (std::size_t at = 2; at < texts.size(); at += 2)
        server.variables[texts[at]] = texts[at + 1];
    return server;
}

void SaveFolder::write_config(const std::string& map, const std::vector<std::string>& snapshot) const
{
    write_texts(levels() / (map + ".strings"), snapshot);
}

std::vector<std::string> SaveFolder::read_config(const std::string& map) const
{
    return read_texts(levels() / (map + ".strings"));
}

void SaveFolder::forget_levels() const
{
    std::filesystem::remove_all(levels());
}

void SaveFolder::copy_levels_from(const SaveFolder& other) const
{
    // Emptying comes first, so that no map of the replaced game survives. The other folder must
    // therefore be a different one, or its levels would be gone before the copy.
    forget_levels();
    std::filesystem::create_directories(levels());
    if (std::filesystem::exists(other.levels()))
        copy_files(other.levels(), levels());
}

} // namespace host
