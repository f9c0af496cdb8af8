// Seeing from elsewhere: behind another player, behind oneself, or behind a missile.
#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/ice.h"
#include "game/player/flashlight.h"
#include "tests/player/match.h"

namespace {

using Chase = Match;

class Camera : public Match {
public:
    // The missile is fired within a server call and then read from the client, where firing leaves
    // it for as long as the player steers.
    GameEntity* steer_missile(GameEntity* player)
    {
        server().call([&] {
            fire_guidedrocket(player, {40, 0, 40}, {1, 0, 0}, {.damage = 100, .speed = 400});
        });
        return player->client->guidedmissile;
    }

    // Fills the client's grapple, flashlight and iceblock, the things that the tests below expect
    // to be cleaned up.
    void take_hook_light_and_ice(GameEntity* player)
    {
        command(player, "hook");
        server().call([&] {
            Use_Flashlight(player, item_def(ITEMID_FLASHLIGHT));
            CreateIce(player);
        });
    }

    // A camera or a missile takes over the view by hiding the gun, stopping movement prediction,
    // changing the model and leaving a double in the player's place. The view is the player's own
    // only if none of these is left.
    static bool has_own_view(const GameEntity* player)
    {
        const ClientRecord* client = player->client;
        return client->ps.gunindex != 0 && !(client->ps.pmove.pm_flags & PMFLAG_NOPREDICT) &&
               player->s.modelindex == MODELINDEX_PLAYER && !client->chasecambody;
    }

    // A double never gets a class name.
    int count_doubles() const
    {
        return static_cast<int>(std::ranges::count_if(find_all("noclass"), is_player));
    }
};

TEST_F(Chase, JumpStepsThroughThePlayersWhoHaveJoined)
{
    set("enableclass", "1");
    start_deathmatch();
    GameEntity* eve = join("Eve", "\\spectator\\1");
    join("Waiting");
    // With classes on, Waiting does not count as having joined, so there is nobody to chase.
    tap_jump(eve);
    EXPECT_EQ(last_centered(eve), "No other players to chase.");

    set("enableclass", "0");
    const GameEntity* ada = join("Ada");
    const GameEntity* bob = join("Bob");
    tap_jump(eve);
    EXPECT_EQ(eve->client->chasedplayer, ada);
    // Jump is held for two frames but steps only once; a second step would lead back to Ada.
    controls(eve).upmove = 200;
    run_frames(2);
    EXPECT_EQ(eve->client->chasedplayer, bob);
    command(eve, "invnext");
    EXPECT_EQ(eve->client->chasedplayer, ada);
    command(eve, "invprev");
    EXPECT_EQ(eve->client->chasedplayer, bob);
}

TEST_F(Chase, RidesBehindTheEyeAndMovesOnWhenItsPlayerLeaves)
{
    start_deathmatch();
    GameEntity* ada = join("Ada");
    GameEntity* bob = join("Bob");
    GameEntity* eve = join("Eve", "\\spectator\\1");
    tap_jump(eve);
    // The camera sits 28 units straight behind the eye, which is at a height of 46.
    EXPECT_TRUE(is_near(eve->s.origin, {-28, 0, 46}, 0.3F));
    // The pitch of 80 is held to 56: 28 * cos 56 = 15.66 units back and 28 * sin 56 = 23.21 above
    // the eye at 46, which makes 69.21.
    face(ada, {80, 0, 0});
    run_frames();
    EXPECT_TRUE(is_near(eve->s.origin, {-15.66F, 0, 69.21F}, 0.3F)); // 28 units back at 56 degrees

    leave(ada);
    // Checked without running a frame, so leaving itself has to move the chaser on.
    EXPECT_EQ(eve->client->chasedplayer, bob);
    leave(bob);
    EXPECT_EQ(eve->client->chasedplayer, nullptr);
    EXPECT_FALSE(eve->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);
}

TEST_F(Camera, BacksOffToItsLimitAndLooksWhereItsOwnerAims)
{
    start();
    GameEntity* ada = join("Ada");
    face(ada, {0, 90, 0});
    command(ada, "chasecam");
    // The camera backs off gradually, so it needs time to reach its limit.
    run_seconds(8);
    EXPECT_TRUE(is_near(find("chasecam")->s.origin, {0, -80.5F, 64.25F}, 0.5F)); // 90 units along (0, -2, 1)
    // This origin counts in eighths of a unit: -80.5 * 8 = -644.
    EXPECT_NEAR(ada->client->ps.pmove.origin[1], -644, 4);
    EXPECT_TRUE(is_near(ada->client->ps.viewangles, {0, 90, 0}));
    EXPECT_EQ(ada->client->chasecambody->s.origin, ada->s.origin);
    // The double has a client record to be drawn from, but it must not pass for a connected
    // player.
    EXPECT_EQ(ada->client->chasecambody->client->pers.isconnected, 0);

    clear_records();
    // Neither 0 nor 500 is accepted, and neither prints a thing. The 40 is set, and the empty
    // argument asks for the current value.
    for (const char* argument : {"0", "500", "40", ""})
        command(ada, std::string("cam_maxdistance ") + argument);
    EXPECT_EQ(printed_to(ada), "cam_maxdistance set to 40\nThe actual cam_maxdistance is: 40\n");
}

TEST_F(Camera, KeepsClearOfAWall)
{
    start("brush -60 -200 0  -40 200 200");
    command(join("Ada"), "chasecam");
    run_seconds(8);
    // The wall's near face is at x = -40, and the camera stops 4 units in front of it.
    EXPECT_NEAR(find("chasecam")->s.origin.x, -36, 0.2);
}

TEST_F(Camera, SwitchedOffAtOnceLeavesThePlayerAsItWas)
{
    start();
    GameEntity* ada = join("Ada");
    command(ada, "chasecam");
    command(ada, "chasecam");
    EXPECT_TRUE(has_own_view(ada));
    EXPECT_EQ(count("chasecam") + count_doubles(), 0);

    command(ada, "chasecam");
    // Giving the view back restores the gun of the current weapon, so it has to cope with a player
    // who has none.
    ada->client->pers.weapon = nullptr;
    command(ada, "chasecam");
    EXPECT_EQ(ada->client->ps.gunindex, 0);
}

TEST_F(Camera, AForcedOneComesWithEveryLifeAlsoWithClasses)
{
    set("cam_force", "1");
    start_deathmatch();
    GameEntity* ada = join("Ada");
    command(ada, "chasecam");
    // The command would have switched an ordinary camera off; a forced one stays.
    EXPECT_EQ(count("chasecam"), 1);
    hurt(ada, 110);
    EXPECT_EQ(count("chasecam"), 0);

    set("enableclass", "1");
    // With classes on, a player counts as joined only after choosing one, so the test marks that
    // by hand before the respawn.
    ada->client->resp.hasjoined = true;
    ask_to_respawn(ada);
    ASSERT_EQ(count("chasecam"), 1);
    EXPECT_EQ(find("chasecam")->cam_distance, 90);
    EXPECT_TRUE(ada->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);
}

TEST_F(Camera, AMissileFliesWhereItsPlayerLooksAndGivesTheViewBackWhenItIsFreed)
{
    start();
    GameEntity* ada = join("Ada");
    GameEntity* missile = steer_missile(ada);
    face(ada, {0, 90, 0});
    run_frames(2);
    // The missile keeps its speed of 400 and turns it into the player's new direction, along +y.
    EXPECT_TRUE(is_near(missile->velocity, {0, 400, 0}, 0.1F));
    // The view follows 32 units behind the missile; dividing by 8 turns the client's origin back
    // into whole units.
    EXPECT_NEAR(ada->client->ps.pmove.origin[1] / 8.0, missile->s.origin.y - 32, 0.2);

    server().call([&] { G_FreeEdict(missile); });
    EXPECT_TRUE(has_own_view(ada));
    EXPECT_EQ(count_doubles(), 0);
}

TEST_F(Camera, SharesItsDoubleWithAMissileAndAllThreeGoWithThePlayer)
{
    const std::function<void(GameEntity*)> endings[] = {
        [&](GameEntity* player) { hurt(player, 110); },
        [&](GameEntity* player) { leave(player); },
        [&](GameEntity* player) { change_userinfo(player, "\\spectator\\1"); },
    };
    for (const auto& end : endings) {
        start_deathmatch();
        GameEntity* ada = join("Ada");
        run_seconds(5);
        command(ada, "chasecam");
        steer_missile(ada);
        run_frames(8);
        // Camera and missile each need a double in the player's place, but they have to share a
        // single one.
        ASSERT_EQ(count_doubles(), 1);

        end(ada);
        run_frames(3);
        EXPECT_EQ(count("chasecam") + count("rocket") + count_doubles(), 0);
        EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
    }
}

TEST_F(Camera, NothingThatAPlayerHeldIsLeftBehind)
{
    const std::function<void(GameEntity*)> endings[] = {
        [&](GameEntity* player) { kill_and_respawn(player); },
        [&](GameEntity* player) { leave(player); },
        [&](GameEntity* player) { change_userinfo(player, "\\spectator\\1"); },
        [&](GameEntity* player) { command(player, "team red"); },
    };
    set("ctf", "1");
    set("offhandgrapple", "1");
    set("dmflags", "524288"); // no techs but the one that is carried
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        start_deathmatch(R"(
            model 1  -8 -4 -4  40 4 4
            { classname info_player_deathmatch origin "0 -1000 24" }
            { classname item_flag_team1 origin "-1000 0 24" }
            { classname item_flag_team2 origin "-1000 1000 24" }
            { classname info_notnull targetname muzzle origin "560 0 40" }
            { classname turret_base model *1 origin "500 0 20" team t }
            { classname turret_breach model *1 origin "500 0 40" team t target muzzle }
        )");
        GameEntity* ada = join("Ada");
        command(ada, "team blue");
        run_seconds(5);
        // Takes the red flag from its base, then steps up to the turret's side to man it. The
        // frames after each move let the touch happen.
        place(ada, {-1000, 0, STANDING_Z});
        run_frames();
        place(ada, {468, 0, STANDING_Z});
        run_frames(2);

        ClientRecord& held = *ada->client;
        const GameEntity* turret = find("turret_breach");
        ASSERT_EQ(held.turret, turret);
        ASSERT_EQ(held.pers.inventory[ITEMID_RED_FLAG], 1);
        // Put straight into the inventory, so the one counted at the end can only have been
        // dropped by the player.
        held.pers.inventory[ITEMID_AUTODOC] = 1;
        command(ada, "chasecam");
        steer_missile(ada);
        take_hook_light_and_ice(ada);
        // The pointers and the class names are copied now, because the client's own fields are
        // cleared when the player lets go.
        const GameEntity* const things[] = {held.chasecament, held.chasecambody, held.guidedmissile,
                                            held.grapple,     held.flashlight,   held.iceblock};
        std::vector<std::string> kinds;
        for (const GameEntity* thing : things) {
            ASSERT_TRUE(exists(thing));
            kinds.emplace_back(thing->classname);
        }

        end(ada);
        run_seconds(3);
        // A freed slot may hold something else by now.
        for (std::size_t index = 0; index < kinds.size(); ++index)
            EXPECT_FALSE(things[index]->inuse && is_class(things[index], kinds[index])) << kinds[index];
        // The turret itself stays in the level and only loses its gunner.
        EXPECT_EQ(turret->owner, nullptr);
        EXPECT_EQ(count("item_flag_team1"), 2) << "the hidden one at its base, and the dropped one";
        EXPECT_EQ(count(item_def(ITEMID_AUTODOC)->spawn_classname), 1);
    }
}

TEST_F(Camera, WhatSomethingElseFreesIsForgotten)
{
    set("offhandgrapple", "1");
    start_deathmatch();
    GameEntity* ada = join("Ada");
    command(ada, "chasecam");
    run_frames();
    take_hook_light_and_ice(ada);

    ClientRecord& held = *ada->client;
    // Takes the address of each field, so that the field is read again after its entity is freed.
    // Freeing alone must set it to null, whichever of these goes first.
    for (GameEntity** thing :
         {&held.iceblock, &held.flashlight, &held.chasecambody, &held.chasecament, &held.grapple}) {
        ASSERT_NE(*thing, nullptr);
        server().call([&] { G_FreeEdict(*thing); });
        EXPECT_EQ(*thing, nullptr);
    }
    run_frames();
    EXPECT_TRUE(has_own_view(ada));
}

} // namespace
