// How a player moves, jumps, stands frozen and falls, and what liquids do to it.
#include "tests/player/match.h"

namespace {

using Movement = Match;
using Liquids = Match;
using Falling = Match;

TEST_F(Movement, TheClassAndSteroidsSetTheTopSpeed)
{
    // A fast player is at its top speed before each of the engine's steps, whose friction takes 15 % off.
    const struct {
        const char* factor;
        bool steroids;
        float speed;
    } cases[] = {
        {"0.5", false, 150}, {"1", false, 300}, {"2", false, 510}, {"0.5", true, 300}, {"0", false, 0}};
    // Doubling the speed aims at 600, of which friction leaves 510. Steroids double the speed as
    // well, which brings the class with 0.5 back to 300.
    for (const auto& run : cases) {
        // Each case needs its class file in place before start() and the join that applies it.
        write_file("default.class", std::string("{\nspeed ") + run.factor + "\n}\n");
        start();
        GameEntity* ada = join("Ada");
        ada->client->steroidsend = run.steroids ? 1000 : 0;
        controls(ada).forwardmove = 400;
        run_seconds(2);
        EXPECT_NEAR(ada->velocity.x, run.speed, 1) << run.factor;
    }
}

TEST_F(Movement, TheClassAndSteroidsScaleTheJump)
{
    const auto take_off_speed = [&](const std::string& factor, bool steroids) {
        write_file("default.class", "{\njump " + factor + "\n}\n");
        start();
        GameEntity* ada = join("Ada");
        ada->client->steroidsend = steroids ? 1000 : 0;
        // Lets Ada settle on the ground, without which there is no jump.
        run_frames(3);
        // A single command of 25 ms instead of a whole frame, so that the speed is read right at
        // the take-off.
        server().think(1, {.msec = 25, .upmove = 200});
        return ada->velocity.z;
    };
    const float plain = take_off_speed("1", false);
    EXPECT_GT(plain, 200);
    EXPECT_EQ(count_sounds("*jump1.wav"), 1);
    EXPECT_FLOAT_EQ(take_off_speed("2", true), plain * 2.7F);
    EXPECT_EQ(take_off_speed("0", false), 0);
    // Each start() begins new records; the two earlier jumps are not counted here.
    EXPECT_EQ(count_sounds("*jump1.wav"), 0);
}

TEST_F(Movement, AFrozenPlayerStandsStillUntilItThaws)
{
    start();
    GameEntity* ada = join("Ada");
    ada->flags |= ENTFLAG_FROZEN;
    // Halfway between two ticks of a tenth of a second, so that rounding cannot move the thaw to
    // another frame.
    ada->thaw_time = level.level_time + 0.95F;
    controls(ada).forwardmove = 400;
    run_frames(10);
    EXPECT_EQ(ada->s.origin.x, 0);
    EXPECT_EQ(ada->s.renderfx & RENDER_SHELL_WHITE, RENDER_SHELL_WHITE);
    run_frames();
    EXPECT_GT(ada->s.origin.x, 0);
    EXPECT_EQ(count_sounds("weapons/shatter.wav"), 1);
}

TEST_F(Movement, OnlyAButtonAfterFiveSecondsEndsTheIntermission)
{
    set("fraglimit", "1");
    start_deathmatch();
    GameEntity* ada = join("Ada");
    // Reaches the frag limit, which starts the intermission.
    ada->client->resp.fragscore = 1;
    controls(ada).buttons = BUTTON_ANY;
    // The button is held for nearly five seconds and must not end it. Next, two seconds without a
    // button pass the limit, and they must not end it either; it takes both together.
    run_seconds(4.9F);
    EXPECT_EQ(ada->client->ps.pmove.pm_type, PMTYPE_FROZEN);
    controls(ada).buttons = 0;
    run_seconds(2);
    EXPECT_EQ(queued_commands(), "");
    controls(ada).buttons = BUTTON_ANY;
    run_frames();
    EXPECT_TRUE(contains(queued_commands(), "gamemap"));
}

TEST_F(Liquids, AfterTwelveSecondsUnderWaterEverySecondHurtsMore)
{
    start_deathmatch("brush -200 -200 0  200 200 200 water");
    GameEntity* ada = join("Ada");
    // Just short of twelve seconds, when the air runs out.
    run_seconds(11.9F);
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(count_sounds("player/watr_un.wav"), 1);
    EXPECT_TRUE(ada->client->ps.rdflags & VIEWFLAG_UNDERWATER);

    std::vector<int> healths;
    for (int before = 100; before > 0; before = ada->health) {
        // Waits for the next loss, with 0.2 seconds to spare over the second between two of them.
        ASSERT_TRUE(run_until([&] { return ada->health < before; }, 1.2F));
        healths.push_back(ada->health);
    }
    // The losses are 4, 6, 8, 10, 12 and 14, then 15 each time: two more every second up to a
    // ceiling of 15.
    EXPECT_EQ(healths, (std::vector{96, 90, 82, 72, 60, 46, 31, 16, 1, -14}));
    EXPECT_TRUE(contains(broadcasts(), "Ada sank like a rock.\n"));
}

TEST_F(Liquids, ARebreatherSavesADiverAndAJetpackKillsIt)
{
    start("brush -200 -200 0  200 200 200 water");
    GameEntity* ada = join("Ada");
    ada->client->breatherend = in_frames(300);
    // The rebreather's 300 frames are 30 seconds, so it lasts through these 20. Eight breaths in
    // that time, one every 2.5 seconds, alternate between two sounds.
    run_seconds(20);
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(count_sounds("player/u_breath1.wav"), 4);
    EXPECT_EQ(count_sounds("player/u_breath2.wav"), 4);

    ada->client->jetfuelend = in_frames(100);
    run_frames();
    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 1);
}

TEST_F(Liquids, LavaAndSlimeBurnByDepthAndLessThroughASuit)
{
    // The damage is per frame. Depth counts from 1 at the feet to 3 over the head: lava takes 3
    // for each level, or 1 through a suit, so a full bath costs 9 or 3. Slime takes 1 for each
    // level and nothing through a suit.
    const struct {
        const char* pool;
        bool suit;
        int damage;
    } cases[] = {{"10 lava", false, 3},
                 {"200 lava", false, 9},
                 {"200 lava", true, 3},
                 {"30 slime", false, 2},
                 {"200 slime", true, 0}};
    for (const auto& bath : cases) {
        start_deathmatch(std::string("brush -200 -200 0  200 200 ") + bath.pool);
        GameEntity* ada = join("Ada");
        ada->client->enviroend = bath.suit ? 1000 : 0;
        run_frames(5);
        EXPECT_EQ(ada->health, 100 - 5 * bath.damage) << bath.pool;
        // Holds for the suited player in slime too, who hears the burning without being hurt.
        EXPECT_EQ(sound_name(ada->s.sound), "player/fry.wav");
    }
}

TEST_F(Falling, TheLandingGoesByTheSquareOfTheSpeed)
{
    // The impact is the square of the speed times 0.0001. 90 gives 0.81, too little for a sound;
    // 300 gives 9, a footstep; 500 gives 25, a short fall. Above 30 it hurts by half of the
    // excess, at least 1: 560 gives 31.4 and costs 1, 900 gives 81 and costs 25.
    const struct {
        float speed;
        const char* dmflags;
        bool off_the_hook;
        std::vector<int> events;
        int damage;
    } cases[] = {
        {90, "0", false, {}, 0},
        {300, "0", false, {EVENT_FOOTSTEP}, 0},
        {500, "0", false, {EVENT_SHORT_FALL}, 0},
        {560, "0", false, {EVENT_FALL}, 1},
        {900, "0", false, {EVENT_FAR_FALL}, 25},
        {900, "8", false, {EVENT_FAR_FALL}, 0},
        {900, "0", true, {}, 0},
    };
    for (const auto& fall : cases) {
        set("dmflags", fall.dmflags);
        start_deathmatch();
        GameEntity* ada = join("Ada");
        run_frames(5);
        clear_records();
        // Ada is standing, but the game compares this stored speed with the present one, so the
        // next frame sees a landing from a fall.
        ada->client->prevvelocity.z = -fall.speed;
        // A release at the present moment spares the player the landing altogether, event and
        // damage alike.
        ada->client->grapplereleasetime = fall.off_the_hook ? level.level_time : 0;
        run_frames();
        EXPECT_EQ(events(ada), fall.events) << fall.speed;
        EXPECT_EQ(ada->health, 100 - fall.damage) << fall.speed;
    }
}

TEST_F(Falling, AWeakPlayerCraters)
{
    start_deathmatch();
    // At a gravity of 800 the fall takes about 1.5 seconds and ends near 1180 units a second, far
    // more than 10 health can bear.
    join_at("Ada", {0, 0, 900})->health = 10;
    run_seconds(2);
    EXPECT_TRUE(contains(broadcasts(), "Ada cratered.\n"));
}

} // namespace
