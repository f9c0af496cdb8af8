// The random-weapon table, read at every map load: the items of a map change as they spawn, and again when
// they come back after a player took them. Played in each mode; the first byte chooses it.
#include "tests/fuzz/fuzz_game.h"

namespace {

constexpr int RESPAWN_FRAMES = 320; // more than the 30 s after which a weapon comes back

// Puts the player on every item of the map, one a frame.
void pick_up_all(fuzz::Game& game, int slot)
{
    GameEntity* player = game.entity(slot);
    for (int other = slot + 1; other < game.server().game().num_edicts; ++other) {
        const GameEntity* ent = game.entity(other);
        if (!ent->inuse || !ent->item || !player->inuse || player->health <= 0)
            continue;
        player->s.origin = player->s.old_origin = ent->s.origin;
        player->velocity = {};
        game.server().engine().world.links.link(slot);
        game.run_frames(1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::Game& game = fuzz::Game::fresh(static_cast<fuzz::Mode>(fuzz::choice_of(data[0], fuzz::MODE_COUNT)));
    game.write_file("default.rws", fuzz::text_of({data + 1, size - 1}));
    game.survive([&] {
        game.server().new_game("fuzz");
        if (const int slot = game.join("\\name\\Ada\\skin\\male/grunt")) {
            pick_up_all(game, slot);
            // Only in deathmatch do items come back.
            if (game.server().engine().variables.text("deathmatch") != "0") {
                game.run_frames(RESPAWN_FRAMES);
                pick_up_all(game, slot);
            }
        }
    });
    return 0;
}
