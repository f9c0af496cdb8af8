// What a client sends: its user info when it connects and when it changes it, and console commands.
//
// The first byte chooses the mode, and allows cheats when odd. Then each line is sent in turn, by the
// first client, with a frame after each: the first line is its user info when it connects, a line that
// begins with a backslash is new user info, and any other is a command. A second player is there to be
// its target.
#include "tests/fuzz/fuzz_game.h"

namespace {

constexpr int MAX_LINES = 64;
constexpr int FRAMES = 5;

std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < MAX_LINES) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int choice = fuzz::choice_of(data[0], 2 * fuzz::MODE_COUNT);
    fuzz::Game& game = fuzz::Game::fresh(static_cast<fuzz::Mode>(choice / 2), choice % 2 == 1);
    game.copy_data_file("default.class");
    game.copy_data_file("scout.keys");
    const std::string text = fuzz::text_of({data + 1, size - 1});
    const std::vector<std::string_view> lines = lines_of(text);
    if (lines.empty())
        return 0;

    game.survive([&] {
        game.server().new_game("fuzz");
        game.join("\\name\\Bea\\skin\\male/grunt");
        const int slot = game.server().connect(lines.front()).slot;
        if (!slot)
            return;
        game.server().begin(slot);
        // A map that the commands start may refuse the client.
        for (const std::string_view line : std::span(lines).subspan(1)) {
            if (!game.server().is_connected(slot))
                return;
            if (line.starts_with('\\'))
                game.server().change_userinfo(slot, line);
            else
                game.server().command(slot, line);
            game.run_frames(1, true);
        }
        game.run_frames(FRAMES, true);
        if (game.server().is_connected(slot))
            game.server().disconnect(slot);
        game.run_frames(1);
    });
    return 0;
}
