// Info strings: a player's settings in the form \key\value\key\value. Keys are case-sensitive.
#pragma once

#include <string_view>

// "" when the key is absent. The last two results are valid.
const char* Info_ValueForKey(std::string_view info, std::string_view key);

// Quotes and semicolons would break the console commands that an info string ends up in.
bool Info_Validate(std::string_view info);

// info is a buffer of MAX_INFO_STRING characters. An empty value removes the key.
// A refusal is printed on the console and changes nothing.
void Info_SetValueForKey(char* info, std::string_view key, std::string_view value);
