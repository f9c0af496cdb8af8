/*
 * Compares, formats and parses text in fixed storage, without allocating. Com_vsprintf, parse_int,
 * parse_float and COM_Parse rely on copy_text to cut and terminate what they store. COM_Parse, va
 * and vtos return static storage that later calls overwrite, and Com_vsprintf works in a static
 * area too, so none of them may run on two threads at once.
 */
#include "game/core/text.h"

#include "game/core/maths.h"
#include "game/records/globals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t LINE_SIZE = 1024;
constexpr std::size_t TOKEN_SIZE = 128;
constexpr std::size_t WORK_AREA_SIZE = 65536; // longer than any text that the game formats
constexpr double LARGEST_PARSED_FLOAT = 1e9;

char com_token[TOKEN_SIZE];

// Blanks, line ends and control characters, and the terminator too.
bool is_space(char letter)
{
    // Without the cast, bytes above 127 would be negative where char is signed, and would count as
    // blanks.
    return static_cast<unsigned char>(letter) <= ' ';
}

const char* skip_spaces_and_comments(const char* text)
{
    for (;;) {
        while (*text != '\0' && is_space(*text))
            ++text;
        if (text[0] != '/' || text[1] != '/')
            return text;
        // Stops at the line feed or at the terminator, so a comment may end the text. The next
        // round skips the line feed as a blank.
        text += std::strcspn(text, "\n");
    }
}

float tamed(double value)
{
    // strtod accepts "nan", and clamp would let it through because every comparison with it is
    // false.
    if (std::isnan(value))
        return 0;
    // An infinity ends up at 1e9 too. The product of two such limits is 1e18, far inside the range
    // of a float.
    return static_cast<float>(std::clamp(value, -LARGEST_PARSED_FLOAT, LARGEST_PARSED_FLOAT));
}

} // namespace

int Q_stricmp(std::string_view a, std::string_view b)
{
    const auto folded = [](std::string_view text, std::size_t at) {
        // Past its end a text counts as 0, so a text sorts before its own extensions: "ab" against
        // "abc" gives 0 - 99 = -99.
        return at < text.size() ? static_cast<unsigned char>(lower_case(text[at])) : 0;
    };
    for (std::size_t at = 0; at < std::max(a.size(), b.size()); ++at) {
        if (const int difference = folded(a, at) - folded(b, at))
            return difference;
    }
    return 0;
}

// The result is never positive, so it tells equal from different but cannot serve for sorting.
int Q_strncasecmp(std::string_view a, std::string_view b, std::size_t count)
{
    return Q_stricmp(a.substr(0, count), b.substr(0, count)) == 0 ? 0 : -1;
}

int Q_strcasecmp(std::string_view a, std::string_view b)
{
    return Q_strncasecmp(a, b, 99999);
}

void copy_text(std::span<char> buffer, std::string_view text)
{
    // The buffer must have room for at least the terminator: with a size of 0 the subtraction
    // would wrap around.
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    // An empty view may hold a null pointer, which memmove must not be given even for no bytes.
    if (length > 0)
        std::memmove(buffer.data(), text.data(), length);
    std::ranges::fill(buffer.subspan(length), '\0');
}

void blank_line_breaks(std::span<char> text)
{
    std::ranges::replace_if(
        text, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
}

bool Com_sprintf(std::span<char> buffer, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const bool fits = Com_vsprintf(buffer, format, arguments);
    va_end(arguments);
    return fits;
}

bool Com_vsprintf(std::span<char> buffer, const char* format, std::va_list arguments)
{
    // The text is put together apart from the buffer, which an argument may be reading.
    static char work_area[WORK_AREA_SIZE];
    const int length = std::vsnprintf(work_area, sizeof work_area, format, arguments);
    if (length < 0)
        work_area[0] = '\0';
    copy_text(buffer, work_area);

    const auto size = static_cast<int>(buffer.size());
    // The length is that of the uncut text, without its terminator: 8 characters for a buffer of 8
    // are cut to 7 and reported. A formatting error has a negative length, so it leaves an empty
    // text and returns true.
    if (length < size)
        return true;
    Com_Printf("Com_sprintf: overflow of %i in %i\n", length, size);
    return false;
}

void Com_Printf(const char* format, ...)
{
    char text[LINE_SIZE];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // Passed as an argument, so that a percent sign in the finished text is not read as a format
    // again.
    gi.dprintf("%s", text);
}

const char* va(const char* format, ...)
{
    static char text[LINE_SIZE];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

const char* vtos(Vec3 v)
{
    static char texts[8][32];
    static std::size_t calls;
    // Eight slots taken in turn let one format call use several results; the ninth call overwrites
    // the first.
    auto& text = texts[calls++ % std::size(texts)];
    Com_sprintf(text, "(%i %i %i)", truncated(v.x), truncated(v.y), truncated(v.z));
    return text;
}

int parse_int(std::string_view text)
{
    // A view need not be terminated, so the digits are read from a terminated copy, of at most 127
    // characters.
    char number[TOKEN_SIZE];
    copy_text(number, text);
    return truncated(static_cast<double>(std::strtoll(number, nullptr, 10)));
}

float parse_float(std::string_view text)
{
    char number[TOKEN_SIZE];
    copy_text(number, text);
    return tamed(std::strtod(number, nullptr));
}

Vec3 parse_vector(const char* text)
{
    Vec3 v;
    for (int axis = 0; axis < 3; ++axis) {
        char* rest = nullptr;
        // When there is no number, strtod leaves rest where it started, so the axes after it
        // become 0 as well: "5 x 7" gives (5 0 0).
        v[axis] = tamed(std::strtod(text, &rest));
        text = rest;
    }
    return v;
}

// An empty token alone does not mean the end, since "" in quotes and an overlong word give one
// too; callers must test the position for null. Inside quotes, blanks and // are ordinary text.
const char* COM_Parse(const char*& position)
{
    com_token[0] = '\0';
    if (!position)
        return com_token;

    const char* start = skip_spaces_and_comments(position);
    if (*start == '\0') {
        position = nullptr;
    } else if (*start == '"') {
        ++start;
        // Without a closing quote the token runs to the end of the text, and the next call reports
        // the end.
        position = start + std::strcspn(start, "\"");
        copy_text(com_token, {start, position});
        if (*position == '"')
            ++position;
    } else {
        position = start;
        while (!is_space(*position))
            ++position;
        // A word of 128 characters or more is dropped whole, whereas quoted text is cut to 127.
        if (const std::string_view word{start, position}; word.size() < TOKEN_SIZE)
            copy_text(com_token, word);
    }
    return com_token;
}

bool append_formatted(std::span<char> buffer, std::size_t& length, const char* format, std::va_list arguments)
{
    const std::span<char> room = buffer.subspan(length);
    const auto added = static_cast<std::size_t>(std::vsnprintf(room.data(), room.size(), format, arguments));
    // A formatting error returns a negative number, which as a size_t is huge and so fails here as
    // well. Ending the text at its old length takes back the part that was already written.
    if (added >= room.size()) {
        room[0] = '\0';
        return false;
    }
    length += added;
    return true;
}
