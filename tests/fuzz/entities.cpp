// Entity text of a map, as a map file brings it: spawned in each mode of the game, with a player who
// joins, takes every weapon and fires them about. The first byte chooses the mode. The room has the inline
// models "*1" to "*3" for movers and triggers.
#include "tests/fuzz/fuzz_game.h"

namespace {

constexpr int FRAMES = 10;

std::size_t brushes_in(const host::Map& map)
{
    std::size_t count = 0;
    for (const host::BrushModel& model : map.models)
        count += model.brushes.size();
    return count;
}

// Lines that the stand-in engine reads as brushes are its own business, not the game's.
bool holds_brushes(const std::string& entities)
{
    static const std::size_t room_brushes = brushes_in(host::parse_map(fuzz::ROOM));
    try {
        return brushes_in(host::parse_map(fuzz::ROOM + '\n' + entities)) != room_brushes;
    } catch (const host::FatalError&) {
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string entities = fuzz::text_of({data + 1, size - 1});
    if (holds_brushes(entities))
        return 0;

    fuzz::Game& game =
        fuzz::Game::fresh(static_cast<fuzz::Mode>(fuzz::choice_of(data[0], fuzz::MODE_COUNT)), true);
    game.set_map(entities);
    game.survive(
        [&] {
            game.server().new_game("fuzz");
            const int slot = game.join("\\name\\Ada\\skin\\male/grunt");
            game.run_frames(FRAMES);
            if (!slot || !game.server().is_connected(slot))
                return;
            game.server().command(slot, "give all");
            for (const char* weapon : {"use Rocket Launcher", "use FlameThrower", "use Shotgun"}) {
                game.server().command(slot, weapon);
                game.run_frames(FRAMES, true);
            }
        },
        fuzz::Game::Input::MAP);
    return 0;
}
