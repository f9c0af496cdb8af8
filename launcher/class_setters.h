// Class setters are console scripts, "*.rc", that announce themselves by a marker in their first line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Their names without ".rc", sorted. Whatever cannot be read is passed over.
std::vector<std::wstring> find_class_setters(const std::filesystem::path& folder);
