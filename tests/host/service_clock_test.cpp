// The clock that tells the game's own time from the time that it spends in the engine's services.
#include "host/game_call.h"
#include "host/service_clock.h"
#include "tests/host/fake_game.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

// Checks how the clock splits time between game and engine. The clock is one object for the whole
// process, so the fixture switches it on afresh before the map starts and clears it afterwards,
// lest counts leak into other tests.
class ServiceClock : public FakeGame {
protected:
    ServiceClock()
    {
        clock = {.running = true};
        start();
    }

    ~ServiceClock() override { clock = {}; }

    host::ServiceClock& clock = host::service_clock();
};

TEST_F(ServiceClock, ASlowServiceCountsAsTheEnginesAndSlowGameCodeAsTheGames)
{
    // Runs inside dprintf, so its 30 ms belong to the engine.
    server.engine().recorder.on_print = [](const host::Print&) { std::this_thread::sleep_for(30ms); };
    // Starting the map has already made calls into the game, so only the difference counts.
    const std::uint64_t game_calls = clock.game_calls;
    server.call([&] {
        EXPECT_TRUE(host::in_game_code());
        std::this_thread::sleep_for(20ms);
        gi.dprintf("slow\n");
        const Vec3 origin{};
        gi.pointcontents(&origin);
        host::call_game([] {}); // as a service's callback would: inside the outermost call
    });
    // One for dprintf and one for pointcontents.
    EXPECT_EQ(clock.service_calls, 2U);
    // The nested call_game adds nothing: only the outermost call is counted.
    EXPECT_EQ(clock.game_calls, game_calls + 1);
    EXPECT_GE(host::ServiceClock::duration_of(clock.in_services), 30ms);
    // in_game covers the whole call, services included, so their time has to come off first.
    EXPECT_GE(host::ServiceClock::duration_of(clock.in_game - clock.in_services), 20ms);
    EXPECT_FALSE(host::in_game_code());
}

TEST_F(ServiceClock, TheGamesCallbacksInsideAServiceAreTheEnginesAndAFailedServiceLeavesItBalanced)
{
    EXPECT_EQ(fatal_error([&] {
                  const host::ServiceTimer outer;
                  EXPECT_FALSE(host::in_game_code());
                  // Throws past the open timer, whose destructor must still bring the depth back
                  // to 0.
                  gi.error("lost");
              }),
              "lost");
    EXPECT_EQ(clock.service_depth, 0);
    EXPECT_EQ(clock.game_depth, 0);
    // The outer timer makes the one call. The error raised inside it isn't counted again.
    EXPECT_EQ(clock.service_calls, 1U);

    server.call([&] { EXPECT_TRUE(host::in_game_code()); });
}

} // namespace
