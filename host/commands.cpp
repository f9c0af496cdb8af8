// Parses console text.
#include "host/commands.h"

#include <algorithm>

namespace host {
namespace {

// Cuts console text into commands and words by shrinking string views from the front; text is
// copied when a Command stores it. parse_commands takes a line, then a command from that line, and
// the Command constructor takes words from the command. take_until makes these cuts and drops the
// separator where it stops.
constexpr std::string_view BLANKS = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    // Blank text gives npos, so the minimum removes all of it; below, npos + 1 wraps to 0 and the
    // result stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// Removes the text up to a position and the character there, and returns the former.
std::string_view take_until(std::string_view& text, std::size_t position)
{
    const std::string_view taken = text.substr(0, position);
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string_view take_word(std::string_view& text)
{
    if (!text.starts_with('"'))
        return take_until(text, text.find_first_of(BLANKS));
    text.remove_prefix(1);
    // Without a closing quote the word runs to the end of the text.
    return take_until(text, text.find('"'));
}

std::size_t end_of_command(std::string_view line)
{
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"')
            quoted = !quoted;
        else if (!quoted && line[at] == ';')
            return at;
        else if (!quoted && line.substr(at).starts_with("//"))
            break;
    }
    // A comment belongs to the command before it, so a semicolon inside it splits nothing.
    return line.size();
}

} // namespace

Command::Command(std::string_view line)
{
    for (line = trimmed(line); !line.empty() && !line.starts_with("//"); line = trimmed(line)) {
        // Must come before the second word is cut off, which would drop its quotes.
        if (words_.size() == 1)
            arguments_ = line;
        words_.emplace_back(take_word(line));
    }
}

const std::string& Command::word(int index) const
{
    static const std::string none;
    return index >= 0 && index < word_count() ? words_[index] : none;
}

std::vector<Command> parse_commands(std::string_view text)
{
    std::vector<Command> commands;
    while (!text.empty()) {
        std::string_view line = take_until(text, text.find('\n'));
        while (!line.empty()) {
            Command command(take_until(line, end_of_command(line)));
            if (command.word_count() > 0)
                commands.push_back(std::move(command));
        }
    }
    return commands;
}

} // namespace host
