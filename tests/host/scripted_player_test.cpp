// The wander-and-shoot script.
#include "host/scripted_player.h"
#include "tests/host/fake_game.h"

namespace {

// Lets the scripted player drive slot 1 and reads its decisions from last_move, where the fake
// game keeps the latest command. A thin wall at x = 100 decides what can be seen, and the client
// head stands in the slot so that a test can set the view's delta angles.
class ScriptedPlayer : public FakeGame {
protected:
    ScriptedPlayer()
    {
        start("brush 100 -50 -50  110 50 50");
        server.begin(server.connect("").slot);
        records[1].client = reinterpret_cast<ClientRecord*>(&client);
    }

    ClientHead client{};
};

TEST_F(ScriptedPlayer, ShootsOnlyAtWhomItSees)
{
    host::ScriptedPlayer player(server, 1, 1);
    // Behind the wall as seen from the origin, so the script walks on and holds its fire.
    Record& monster = add(SOLIDITY_BOX, {200, 0, 0});
    monster.svflags = SVFLAG_MONSTER;
    player.play_frame();
    EXPECT_EQ(last_move.buttons, 0);
    EXPECT_GT(last_move.forwardmove, 0);

    // As far up as it is away, so the pitch is -45, up being negative. The yaw is 90, less the
    // 22.5 that the delta adds back.
    monster.s.origin = {0, 200, 200};
    client.ps.pmove.delta_angles[YAW] = 0x1000; // 22.5 degrees
    player.play_frame();
    EXPECT_TRUE(last_move.buttons & BUTTON_ATTACK);
    EXPECT_NEAR(last_move.angles[PITCH] * host::DEGREES_PER_PACKED_ANGLE, -45, 3.1);
    EXPECT_NEAR(last_move.angles[YAW] * host::DEGREES_PER_PACKED_ANGLE, 67.5, 3.1);
}

TEST_F(ScriptedPlayer, ItsSeedDecidesItsWay)
{
    const auto headings = [&](std::uint32_t seed) {
        // A new player for each run, so the sequence starts again from its seed.
        host::ScriptedPlayer player(server, 1, seed);
        std::vector<int> yaws;
        for (int frame = 0; frame < 10; ++frame) {
            player.play_frame();
            yaws.push_back(last_move.angles[YAW]);
        }
        return yaws;
    };
    EXPECT_EQ(headings(1), headings(1));
    EXPECT_NE(headings(1), headings(2));
}

} // namespace
