// The grappling hook.
#include "tests/player/match.h"

namespace {

struct Grapple : Match {
    // Sets the hook's variable before the game starts, then lets Ada join a cooperative game on
    // the given map text. The returned pointer is the one player of most tests here.
    GameEntity* enter(std::string_view map)
    {
        set("offhandgrapple", "2");
        start_coop(map);
        return join("Ada");
    }
};

TEST_F(Grapple, PullsItsOwnerToTheWallAndHoldsOnUntilReleased)
{
    GameEntity* ada = enter("brush 600 -500 0  616 500 1024");
    aim_at(ada, {600, 0, 400});
    // Repeating the command while a hook is out must not fire another, hence the single firing
    // sound expected below.
    for (int repeat = 0; repeat < 2000; ++repeat)
        command(ada, "hook");
    EXPECT_EQ(count_sounds("weapons/grapple/grfire.wav"), 1);

    ASSERT_TRUE(run_until([&] { return ada->client->grapplestate == GRAPPLE_HANGING; }, 4));
    EXPECT_GT(count_temp_entities(TEMP_CABLE), 0);
    // The aim is 400 units up. A second of hanging shows that gravity does not pull Ada back down.
    run_seconds(1);
    EXPECT_GT(ada->s.origin.z, 300);
    EXPECT_TRUE(ada->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);

    // Unhooking clears the client's pointer, so the hook is remembered here to see that its entity
    // is freed as well.
    const GameEntity* hook = ada->client->grapple;
    command(ada, "unhook");
    // The second release finds no hook and must do nothing, not even repeat the sound.
    command(ada, "unhook");
    EXPECT_FALSE(hook->inuse || (ada->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT));
    EXPECT_EQ(count_sounds("weapons/grapple/grreset.wav"), 1);
}

TEST_F(Grapple, IsLostInTheSkyAndInAPlayerWhomItHurts)
{
    GameEntity* ada = enter("brush -500 -500 300  500 500 316 sky");
    const GameEntity* bob = join_at("Bob", {300, -8, 24});
    // Pitch 0 shoots straight ahead at Bob, and -80 goes up into the sky brush, whose underside is
    // at 300. Both hooks must be gone within a second.
    for (const float pitch : {0.0F, -80.0F}) {
        face(ada, {pitch, 0, 0});
        command(ada, "hook");
        run_seconds(1);
        EXPECT_EQ(ada->client->grapple, nullptr);
    }
    // One hit of 10 points; the shot into the sky adds nothing.
    EXPECT_EQ(bob->health, 90);
    EXPECT_EQ(count_sounds("weapons/grapple/grpull.wav"), 0);
}

TEST_F(Grapple, BitesAtOnceAtCloseRangeAndLetsGoOfAWallThatVanishes)
{
    // The wall starts 20 units from Ada's centre, and the player's box already reaches 16 of them.
    GameEntity* ada = enter("model 1  20 -64 0  36 64 128\n{ classname func_wall model *1 }");
    command(ada, "hook");
    // Checked before any frame has run: the command itself must make the hook bite.
    EXPECT_EQ(ada->client->grapplestate, GRAPPLE_PULLING);

    server().call([&] { G_FreeEdict(find("func_wall")); });
    run_frames();
    EXPECT_EQ(ada->client->grapple, nullptr);
    EXPECT_EQ(count_temp_entities(TEMP_CABLE), 0);
    // The pull towards the wall must end with the hook, or Ada would go on sliding along x.
    EXPECT_NEAR(ada->velocity.x, 0, 1);
}

TEST_F(Grapple, RidesAlongWithAMovingPlatform)
{
    // The trigger starts the door half a second into the game. It slides along y, across Ada's
    // aim, at 50 units a second and does not come back.
    GameEntity* ada = enter(R"(model 1  400 -64 0  416 64 200
                               { classname func_door model *1 angle 90 speed 50 wait -1 targetname slide }
                               { classname trigger_always target slide delay 0.5 })");
    const GameEntity* door = find("func_door");
    aim_at(ada, {400, 0, 150});
    command(ada, "hook");
    ASSERT_TRUE(run_until([&] { return ada->client->grapplestate == GRAPPLE_PULLING; }, 1));
    const GameEntity* hook = ada->client->grapple;
    const float hook_start = hook->s.origin.y;
    const float door_start = door->s.origin.y;

    run_seconds(1);
    // The same entity as before, so the distances below belong to one hook that held on
    // throughout.
    ASSERT_EQ(ada->client->grapple, hook);
    EXPECT_TRUE(is_near(hook->velocity, door->velocity));
    // Makes sure that the door has really moved; two things standing still would pass the next
    // check as well.
    EXPECT_GT(door->s.origin.y - door_start, 20);
    // At 50 units a second the door covers 5 in a frame, so the hook may lag by one frame.
    EXPECT_NEAR(hook->s.origin.y - hook_start, door->s.origin.y - door_start, 5);
}

} // namespace
