// Comparing, formatting and reading text, always within its buffer. Case is folded for ASCII letters only.
#pragma once

#include "game/engine/tables.h"

#include <cstdarg>
#include <span>
#include <string_view>

// A record's text may be null, which neither a string_view nor a format takes.
constexpr const char* or_empty(const char* text)
{
    return text ? text : "";
}

constexpr char upper_case(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The standard library's case-insensitive compare folds this way, which orders the marks between the two
// alphabets ("[", "_" and the like) below the letters.
constexpr char lower_case(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Whether the text is there and equals the name, ignoring case.
constexpr bool same_name(const char* text, std::string_view name)
{
    if (!text)
        return false;
    for (const char letter : name) {
        if (*text == '\0' || upper_case(*text++) != upper_case(letter))
            return false;
    }
    return *text == '\0';
}

// Orders two texts, ignoring case: negative, 0 or positive.
int Q_stricmp(std::string_view a, std::string_view b);

// 0 when the first count characters are equal ignoring case, else -1.
int Q_strncasecmp(std::string_view a, std::string_view b, std::size_t count);
int Q_strcasecmp(std::string_view a, std::string_view b);

// Cuts the text to fit, terminates it and zeroes the rest of the buffer. The two may overlap.
void copy_text(std::span<char> buffer, std::string_view text);

// So that a text from a player stays on one line wherever it is shown: each line feed and carriage return
// becomes a blank.
void blank_line_breaks(std::span<char> text);

// Cuts the text to fit, and then says so on the console; false when it was cut. An argument may be the
// buffer itself.
bool Com_sprintf(std::span<char> buffer, const char* format, ...) PRINTF_FORMAT(2);
bool Com_vsprintf(std::span<char> buffer, const char* format, std::va_list arguments); // a caller's arguments

// Prints at most 1023 characters on the server console.
void Com_Printf(const char* format, ...) PRINTF_FORMAT(1);

// At most 1023 characters, which last until the next call.
const char* va(const char* format, ...) PRINTF_FORMAT(1);

// "(x y z)" in whole numbers. The last eight results are valid.
const char* vtos(Vec3 v);

// The decimal number at the start of a text, or 0. One that is out of range becomes the nearest in range;
// for a float that range is so narrow that the game can multiply two and still have a number.
int parse_int(std::string_view text);
float parse_float(std::string_view text);

// Three numbers separated by blanks; missing ones are 0.
Vec3 parse_vector(const char* text);

// The next word or quoted text, past blanks and // comments; it lasts until the next call.
// At the end of the text the token is empty and the position becomes null.
const char* COM_Parse(const char*& position);

// Appends the piece and returns true, unless the text would no longer fit the buffer.
bool append_formatted(std::span<char> buffer, std::size_t& length, const char* format,
                      std::va_list arguments);

// A text of at most MAX_LENGTH characters that is put together from whole pieces.
template <std::size_t MAX_LENGTH>
class TextBuilder {
public:
    // Adds all of the piece, or nothing and returns false.
    bool append(const char* format, ...) PRINTF_FORMAT(2)
    {
        std::va_list arguments;
        va_start(arguments, format);
        const bool fits = append_formatted(text, length, format, arguments);
        va_end(arguments);
        return fits;
    }

    const char* c_str() const { return text; }
    std::size_t size() const { return length; }

private:
    char text[MAX_LENGTH + 1]{};
    std::size_t length = 0;
};
