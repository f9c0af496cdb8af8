// Whole files as text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Nothing when the file can't be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Makes missing directories on the way. Throws FatalError when the file can't be written.
void write_file(const std::filesystem::path& path, std::string_view contents);

// Whether a name that came from outside stays within the directory that it is looked up in.
bool is_plain_name(std::string_view name);

} // namespace host
