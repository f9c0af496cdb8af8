// The class file, read at every map load: a deathmatch with classes, in which players go through the
// class menu, choose classes, play, die and come back, and ask about their class.
#include "tests/fuzz/fuzz_game.h"

namespace {

constexpr int PLAYERS = 3;
constexpr int FRAMES = 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::Game::fresh(fuzz::Mode::CLASSES, true);
    game.set("setclassskin", "1");
    game.copy_data_file("scout.keys");
    game.write_file("default.class", fuzz::text_of({data, size}));
    game.survive([&] {
        game.server().new_game("fuzz");
        for (int player = 0; player < PLAYERS; ++player) {
            const int slot = game.join("\\name\\P" + std::to_string(player) + "\\skin\\male/grunt");
            if (!slot)
                continue;
            // The menu's rows, its class list, then into the game.
            for (const char* line : {"invuse", "invnext", "invuse"})
                game.server().command(slot, line);
            for (int row = 0; row < player; ++row)
                game.server().command(slot, "invnext");
            for (const char* line : {"invuse", "invnext", "invuse", "invuse"})
                game.server().command(slot, line);
            game.run_frames(FRAMES, true);
            for (const char* line : {"myclass", "infoclass", "bindkeys", "kadrel", "give all", "weapnext"})
                game.server().command(slot, line);
        }
        game.run_frames(FRAMES, true);
        for (int slot = 1; slot <= PLAYERS; ++slot) {
            if (game.server().has_begun(slot))
                game.server().command(slot, "kill");
        }
        game.run_frames(FRAMES * 3);
        game.server().change_map("fuzz"); // read once more
        game.run_frames(FRAMES);
    });
    return 0;
}
