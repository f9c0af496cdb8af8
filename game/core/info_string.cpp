/*
 * Reads and edits pairs in one flat text, with find_pair as the parser behind it all. A lookup
 * takes the value from the pair it finds; a store uses the pair's length to check the new size,
 * cuts the old pair out and appends the new one at the end. A changed key therefore moves behind
 * the others.
 */
#include "game/core/info_string.h"

#include "game/core/text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char SEPARATOR = '\\';
constexpr std::size_t MAX_INFO_WORD = 64; // for a key or a value, terminator included

// Where a key and its value lie in an info string. Empty when the key is absent.
struct Pair {
    std::size_t start = 0;
    std::size_t length = 0;
    std::string_view value;
};

bool holds(std::string_view text, char letter)
{
    return text.find(letter) != std::string_view::npos;
}

Pair find_pair(std::string_view info, std::string_view key)
{
    for (std::size_t start = 0; start < info.size();) {
        // The first pair may lack its leading separator. start still counts the separator when
        // there is one, so that removing the pair takes it along.
        const std::size_t key_start = info[start] == SEPARATOR ? start + 1 : start;
        const std::size_t key_end = info.find(SEPARATOR, key_start);
        // A last key with no separator behind it has no value and counts as absent.
        if (key_end == std::string_view::npos)
            break;
        const std::size_t end = std::min(info.find(SEPARATOR, key_end + 1), info.size());
        if (info.substr(key_start, key_end - key_start) == key)
            return {start, end - start, info.substr(key_end + 1, end - key_end - 1)};
        start = end;
    }
    return {};
}

// Why the pair cannot be stored, or null.
const char* refusal(std::string_view info, std::string_view key, std::string_view value)
{
    if (holds(key, SEPARATOR) || holds(value, SEPARATOR))
        return "Can't use keys or values with a \\\n";
    if (holds(key, ';'))
        return "Can't use keys or values with a semicolon\n";
    if (holds(key, '"') || holds(value, '"'))
        return "Can't use keys or values with a \"\n";
    if (key.size() >= MAX_INFO_WORD || value.size() >= MAX_INFO_WORD)
        return "Keys and values must be < 64 characters.\n";
    // The old pair's room is given back, and 2 is for the new separators. Setting a to 22 in \a\1
    // gives 4 - 4 + 1 + 2 + 2 = 5. An empty value skips the limit, as it can only shorten the
    // text.
    const std::size_t new_length = info.size() - find_pair(info, key).length + key.size() + value.size() + 2;
    if (!value.empty() && new_length >= MAX_INFO_STRING)
        return "Info string length exceeded\n";
    return nullptr;
}

// Writes the separator and what is printable of the word's low seven bits; returns the new end.
char* append_word(char* end, std::string_view word)
{
    *end++ = SEPARATOR;
    for (const char letter : word) {
        const auto plain = static_cast<char>(letter & 0x7F);
        if (plain >= ' ' && plain <= '~')
            *end++ = plain;
    }
    *end = '\0';
    return end;
}

void Info_RemoveKey(char* info, std::string_view key)
{
    // An absent key gives start 0 and length 0, so the text is moved onto itself unchanged. The 1
    // added to the length carries the terminator along.
    const Pair pair = find_pair(info, key);
    const char* rest = info + pair.start + pair.length;
    std::memmove(info + pair.start, rest, std::strlen(rest) + 1);
}

} // namespace

const char* Info_ValueForKey(std::string_view info, std::string_view key)
{
    static char values[2][MAX_INFO_STRING];
    static std::size_t calls;
    auto& value = values[calls++ % std::size(values)];
    copy_text(value, find_pair(info, key).value);
    return value;
}

bool Info_Validate(std::string_view info)
{
    return !holds(info, '"') && !holds(info, ';');
}

void Info_SetValueForKey(char* info, std::string_view key, std::string_view value)
{
    if (const char* reason = refusal(info, key, value)) {
        Com_Printf("%s", reason);
        return;
    }
    Info_RemoveKey(info, key);
    if (!value.empty())
        append_word(append_word(info + std::strlen(info), key), value);
}
