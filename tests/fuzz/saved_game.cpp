// A saved game, made once, and the play around loading a damaged copy of it.
#include "tests/fuzz/saved_game.h"

#include "host/files.h"

#include <cstdlib>
#include <map>

namespace fuzz {
namespace {

// Joined in this order in a fresh game, Ada takes slot 1 and Bea slot 2, the numbers used by the
// commands in make_save.
constexpr const char* PLAYERS[] = {"\\name\\Ada\\skin\\female/athena", "\\name\\Bea\\skin\\male/grunt"};
constexpr int FRAMES = 5;

using Files = std::map<std::string, std::string>; // by their names in the game folder

Files make_save()
{
    Game& game = Game::fresh(Mode::COOP, true);
    Files files;
    game.survive([&] {
        game.server().new_game("fuzz");
        for (const char* userinfo : PLAYERS)
            game.join(userinfo);
        game.server().command(1, "give all");
        game.server().command(2, "give shotgun");
        game.run_frames(FRAMES);
        game.server().save("base");
        for (const char* name :
             {"save/base/server.sav", GAME_FILE, LEVEL_FILE, "save/base/levels/fuzz.strings"})
            files[name] = game.read_file(name);
    });
    // read_file returns "" for a missing file, so this catches a save that lacks one. Without it,
    // the targets would go on damaging an incomplete save.
    for (const auto& [name, contents] : files) {
        if (contents.empty()) {
            std::fprintf(stderr, "The game saved no %s\n", name.c_str());
            std::abort();
        }
    }
    // For seeds of the fuzzers: VELKOR_FUZZ_SEEDS=FOLDER writes its game and level files there.
    if (const char* seeds = std::getenv("VELKOR_FUZZ_SEEDS")) {
        host::write_file(std::filesystem::path(seeds) / "game_file" / "coop", files[GAME_FILE]);
        host::write_file(std::filesystem::path(seeds) / "level_file" / "coop", files[LEVEL_FILE]);
    }
    return files;
}

} // namespace

void load_damaged(const char* file, std::string_view contents)
{
    // Must come before fresh: make_save restarts the same Game and would wipe the folder that is
    // filled below. Being static, it is made only for the first input.
    static const Files saved = make_save();
    Game& game = Game::fresh(Mode::COOP, true);
    // The names are compared by their text, and a name that isn't among the four would leave the
    // whole save intact.
    for (const auto& [name, original] : saved)
        game.write_file(name, name == file ? contents : original);
    game.survive(
        [&] {
            // The first round loads the damaged save and writes "again"; the second loads what the
            // game itself made of the damage and saves over it.
            for (const char* name : {"base", "again"}) {
                game.server().load(name);
                // The players connect anew after each load.
                for (const char* userinfo : PLAYERS)
                    game.join(userinfo);
                game.run_frames(FRAMES, true);
                game.server().save("again");
            }
        },
        file == LEVEL_FILE ? Game::Input::MAP : Game::Input::OTHER);
}

} // namespace fuzz
