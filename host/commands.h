// Console text, cut into commands and words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// One command. Blanks part its words, double quotes join them, and "//" starts a comment.
class Command {
public:
    Command() = default;
    explicit Command(std::string_view line);

    int word_count() const { return static_cast<int>(words_.size()); }

    // "" past the end.
    const std::string& word(int index) const;

    // All after the first word as it was typed, quotes included.
    const std::string& arguments() const { return arguments_; }

private:
    std::vector<std::string> words_;
    std::string arguments_;
};

// A command ends at a line feed, or at a semicolon outside quotes and comments. Empty ones are left out.
std::vector<Command> parse_commands(std::string_view text);

} // namespace host
