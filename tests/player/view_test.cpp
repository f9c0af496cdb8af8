// What a player's view shows: tints, kicks, cries, powerups, the model's animation and the screens.
#include "tests/player/match.h"

namespace {

using View = Match;

// Leaves out the fourth value, the strength of the tint, which the tests check by itself.
Vec3 blend_colour(const GameEntity* player)
{
    const auto& blend = player->client->ps.blend;
    return {blend[0], blend[1], blend[2]};
}

TEST_F(View, ABlowTintsKicksAndMakesThePlayerCryOut)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    run_frames(3);
    ClientRecord* client = ada->client;
    // The blow is written as the damage gathered for one frame. Health matters too, as the kick
    // grows when it is low.
    ada->health = 50;
    client->dmgblood = 30;
    client->dmgarmor = 10;
    client->dmgknockback = 15;
    // The blow comes from along the x axis, so the view only pitches and does not roll.
    client->dmgorigin = ada->s.origin + Vec3{100, 0, 0};
    run_frames();

    // 30 parts of red and 10 of white over 40 give 1, 10/40 and 10/40. The strength is 40
    // hundredths.
    EXPECT_TRUE(is_near(blend_colour(ada), {1, 0.25F, 0.25F}));
    EXPECT_NEAR(client->ps.blend[3], 0.4, 0.001);
    EXPECT_TRUE(is_near(client->ps.kick_angles, {-9, 0, 0})); // 15 x 100 / 50 x 0.3
    EXPECT_EQ(client->ps.stats[STAT_HITFLASH], 3);
    // Either of two cries may be drawn, so their sum is checked.
    EXPECT_EQ(count_sounds("*pain75_1.wav") + count_sounds("*pain75_2.wav"), 1);
    EXPECT_EQ(ada->s.frame, 58);

    run_frames(8);
    EXPECT_EQ(client->ps.blend[3], 0);
    EXPECT_TRUE(client->ps.kick_angles.is_zero());
}

TEST_F(View, TheFirstPowerupTintsAndBlinksThroughItsLastThreeSeconds)
{
    start();
    GameEntity* ada = join("Ada");
    ada->client->quadend = in_frames(35);
    ada->client->invulend = in_frames(100);

    std::string seen;
    for (int frame = 0; frame < 36; ++frame) {
        run_frames();
        const Vec3 colour = blend_colour(ada);
        // The colours must match exactly; a dot stands for no tint or any other.
        seen += colour == Vec3{0, 0, 1} ? 'Q' : colour == Vec3{1, 1, 0} ? 'I' : '.';
    }
    // The quad shows while more than 30 frames are left, or when the number left has its bit of 4
    // set. The first frame has 34 left, so 34 to 28 give seven Qs and 27 to 24 four dots. The
    // invulnerability does not fill the gaps: it shows once the quad is over, and steadily, with
    // 65 frames left.
    EXPECT_EQ(seen, "QQQQQQQ....QQQQ....QQQQ....QQQQ...II");
    EXPECT_EQ(count_sounds("items/damage2.wav"), 1);
}

TEST_F(View, ACloakedPlayerIsOnlySentWhileItMoves)
{
    start();
    GameEntity* ada = join("Ada");
    ada->client->cloakend = in_frames(70);
    run_seconds(1);
    EXPECT_TRUE(ada->svflags & SVFLAG_NOCLIENT);
    controls(ada).forwardmove = 400;
    run_frames(3);
    EXPECT_FALSE(ada->svflags & SVFLAG_NOCLIENT);
    EXPECT_TRUE(ada->s.effects & EFFECT_CLOAKED);

    controls(ada).forwardmove = 0;
    // With the 1.3 seconds before, this passes the 7 seconds of the cloak. The player stands still
    // but is sent again because the cloak has ended.
    run_seconds(6);
    EXPECT_FALSE(ada->svflags & SVFLAG_NOCLIENT);
    EXPECT_EQ(count_sounds("cloak/running.wav"), 1);
    EXPECT_EQ(count_sounds("cloak/off.wav"), 1);
}

TEST_F(View, BeansLiftThePlayerEveryFiveSeconds)
{
    start();
    GameEntity* ada = join("Ada");
    ada->client->beansend = in_frames(55);
    run_frames(4);
    EXPECT_EQ(ada->velocity.z, 0);
    // The fifth frame leaves 50 of the 55, a multiple of fifty frames. The next multiple is the
    // end itself, so only one lift comes.
    run_frames();
    EXPECT_NEAR(ada->velocity.z, 350, 50);
    run_seconds(6);
    EXPECT_EQ(count_sounds("nubl/nubl_4.wav") + count_sounds("nubl/nubl_5.wav"), 1);
}

TEST_F(View, TheModelRunsCrouchesJumpsAndLands)
{
    start();
    GameEntity* ada = join("Ada");
    run_seconds(1);
    const auto next_frames = [&](std::size_t count) {
        std::vector<int> frames;
        while (frames.size() < count) {
            run_frames();
            frames.push_back(ada->s.frame);
        }
        return frames;
    };

    controls(ada).forwardmove = 400;
    EXPECT_EQ(next_frames(8), (std::vector{40, 41, 42, 43, 44, 45, 40, 41}));
    EXPECT_EQ(events(ada).back(), EVENT_FOOTSTEP);
    controls(ada).upmove = -200;
    EXPECT_EQ(next_frames(2), (std::vector{154, 155}));

    controls(ada).upmove = 0;
    // One frame with the key released separates the crouch from the jump.
    run_frames();
    controls(ada).upmove = 200;
    EXPECT_EQ(next_frames(3), (std::vector{66, 67, 67}));
    ASSERT_TRUE(run_until([&] { return ada->s.frame != 67; }));
    // The wait has already used up the first frame after 67, so the list begins at 69. Forward is
    // still held, so the run follows the landing.
    EXPECT_EQ(next_frames(4), (std::vector{69, 70, 71, 40}));
}

TEST_F(View, AnOpenScoreboardOrScannerIsDrawnOnceEverySecondFrame)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    const auto layouts_in_a_second = [&] {
        // Drops what was sent earlier, so that the count covers just the ten frames that follow.
        clear_records();
        run_seconds(1);
        return messages_to(ada, MSG_LAYOUT).size();
    };
    EXPECT_EQ(layouts_in_a_second(), 0U);
    command(ada, "score");
    EXPECT_EQ(layouts_in_a_second(), 5U);

    // The scoreboard is closed first, so the five layouts after this are the scanner's own.
    command(ada, "putaway");
    ada->client->pers.inventory[ITEMID_CELLS] = 10;
    ada->client->pers.scannerflags = SCANNERFLAG_ON;
    EXPECT_EQ(layouts_in_a_second(), 5U);
}

} // namespace
