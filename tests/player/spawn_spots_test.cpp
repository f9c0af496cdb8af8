// Where players enter the map, and the trail that monsters follow.
#include "game/player/spawn_spots.h"
#include "game/player/trail.h"
#include "tests/player/match.h"

#include <set>

namespace {

using SpawnSpots = Match;
using Trail = Match;

// The order is not that of distance: 300 is listed last, so a draw that goes by the list can be
// told from one that goes by distance.
constexpr const char* FOUR_SPOTS = R"(
    { classname info_player_deathmatch origin "100 0 24" }
    { classname info_player_deathmatch origin "200 0 24" }
    { classname info_player_deathmatch origin "400 0 24" }
    { classname info_player_deathmatch origin "300 0 24" }
)";

std::set<float> spots_drawn()
{
    std::set<float> drawn;
    // The pick is random, so it is repeated. If two spots are equally likely, 200 draws miss one
    // of them with a chance of about 2 in 2^200.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(SelectDeathmatchSpawnPoint()->s.origin.x);
    return drawn;
}

TEST_F(SpawnSpots, DeathmatchAvoidsTheSpotsNearestToTheLiving)
{
    start_deathmatch(FOUR_SPOTS);
    // With nobody in the map no spot is nearest, yet two of the four are still held back: the draw
    // takes from the first two listed.
    EXPECT_EQ(spots_drawn(), (std::set<float>{100, 200}));
    join_at("Ada", {0, 0, 24});
    EXPECT_EQ(spots_drawn(), (std::set<float>{300, 400}));
    set("dmflags", "512");
    // With this flag the choice is no longer random among the rest: only 400, the farthest from
    // Ada, is drawn.
    EXPECT_EQ(spots_drawn(), (std::set<float>{400}));
}

// The spot at 200 is nearest until the one at 100 comes, and is not kept as the second nearest: the spot at
// 300 is, as the nearest of those that follow.
TEST_F(SpawnSpots, DeathmatchForgetsASpotThatLosesFirstPlace)
{
    start_deathmatch(R"(
        { classname info_player_deathmatch origin "200 0 24" }
        { classname info_player_deathmatch origin "100 0 24" }
        { classname info_player_deathmatch origin "400 0 24" }
        { classname info_player_deathmatch origin "300 0 24" }
    )");
    join_at("Ada", {0, 0, 24});
    // 100 and 300 are the two left out. So 200 can be drawn although it is nearer to Ada than 300.
    EXPECT_EQ(spots_drawn(), (std::set<float>{200, 400}));
}

TEST_F(SpawnSpots, WhoeverStandsOnTheSpotIsKilled)
{
    // With a single spot Bob has to enter where Ada still stands.
    start_deathmatch(R"({ classname info_player_deathmatch origin "0 0 24" })");
    const GameEntity* ada = join("Ada");
    const GameEntity* bob = join("Bob");
    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
    EXPECT_EQ(bob->health, 100);
    EXPECT_TRUE(contains(broadcasts(), "Ada tried to invade Bob's personal space\n"));
}

TEST_F(SpawnSpots, CoopPlayersTakeTheSpotsOfTheEntranceThatTheyComeBy)
{
    // The two spots at y 900 have no targetname and must stay unused. The one at 383 has a
    // different name and the one at 600 differs in case, yet both serve the entrance "lift".
    add_map("Mine1", R"(
        { classname info_player_start origin "0 900 24" }
        { classname info_player_coop origin "100 900 24" }
        { classname info_player_start origin "0 0 24" targetname lift }
        { classname info_player_coop origin "383 0 24" targetname misnamed }
        { classname info_player_coop origin "600 0 24" targetname LIFT }
    )");
    start_coop();
    const GameEntity* players[] = {join("Ada"), join("Bob"), join("Cy")};
    // What follows the $ names the entrance. Players land ten units above their spot, at 34 for
    // 24.
    execute("gamemap Mine1$lift");
    EXPECT_TRUE(is_near(players[0]->s.origin, {0, 0, 34}));
    EXPECT_TRUE(is_near(players[1]->s.origin, {383, 0, 34}));
    EXPECT_TRUE(is_near(players[2]->s.origin, {600, 0, 34}));

    EXPECT_TRUE(
        contains(fatal_error([&] { execute("gamemap Mine1$cellar"); }), "Couldn't find spawn point cellar"));
}

TEST_F(SpawnSpots, TheMapSecurityGetsTheCoopSpotsThatItLacks)
{
    start_coop("", "security");
    ASSERT_EQ(count("info_player_coop"), 3);
    EXPECT_TRUE(is_near(named("jail3")->s.origin, {124, -164, 80}));
}

TEST_F(Trail, HoldsTheLastEightPlacesThatWereOutOfSightOfEachOther)
{
    // The wall runs along y = 0. Odd steps go to y 100 and even ones to y -100, so each place is
    // hidden from the one before and gets a marker of its own.
    start("brush -2048 -8 0  2048 8 1024");
    GameEntity* ada = join_at("Ada", {100, 100, 24});
    std::vector<float> times;
    for (int step = 1; step <= 10; ++step) {
        place(ada, {100.0F * static_cast<float>(step), step % 2 ? 100.0F : -100.0F, 24});
        run_frames();
        times.push_back(level.level_time);
        run_frames();
    }

    GameEntity* monster = G_Spawn();
    monster->s.origin = {0, -100, 24};
    const auto next_after = [&](float stamp) {
        monster->monster.trail_stamp = stamp;
        return PlayerTrail_PickNext(monster)->s.origin.x;
    };
    // Ten places were marked and eight are kept, so steps 1 and 2 are gone and the oldest is step
    // 3, at 300.
    EXPECT_NEAR(next_after(0), 300, 1);
    // No marker is later than the last stamp, so the search comes round to the oldest.
    EXPECT_NEAR(next_after(times[9]), 300, 1);
    EXPECT_NEAR(next_after(times[7]), 900, 1);
    // The stamp is still times[7], so 900 comes next, but it lies at y 100 and the monster at y
    // -100. The one before it, 800, is in sight.
    EXPECT_NEAR(PlayerTrail_PickFirst(monster)->s.origin.x, 800, 1) << "the ninth is behind the wall";

    start_deathmatch();
    EXPECT_EQ(PlayerTrail_PickFirst(world()), nullptr);
}

TEST_F(Trail, GoesOnInItsOrderAfterALoad)
{
    enable_saves();
    start("brush -2048 -8 0  2048 8 1024");
    join_at("Ada", {100, 100, 24});
    for (int step = 1; step <= 10; ++step) {
        // The player is looked up again at each step, since a pointer from before the load need
        // not hold after it.
        place(entity(1), {100.0F * static_cast<float>(step), step % 2 ? 100.0F : -100.0F, 24});
        run_frames(2);
        if (step == 5) {
            execute("save a");
            execute("load a");
        }
    }
    // The load came when the trail was partly filled. Had it lost the order or the markers, the
    // oldest would not be step 3.
    EXPECT_NEAR(PlayerTrail_PickNext(G_Spawn())->s.origin.x, 300, 1);
}

} // namespace
