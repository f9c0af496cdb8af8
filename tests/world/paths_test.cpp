// Path corners, combat points and teleporters.
#include "tests/world/map_scene.h"

namespace {

using Paths = MapScene;
using Teleporters = MapScene;

// The second corner has spawnflag 1: the monster does not walk there from the first but is moved
// at once, and then walks on to the third.
TEST_F(Paths, LeadAMonsterOverATeleportCornerToTheirEnd)
{
    start_with_witness(R"(
        { classname monster_soldier_light origin "0 500 25" target a }
        { classname path_corner targetname a origin "100 500 8" target b pathtarget witness }
        { classname path_corner targetname b origin "1000 1000 9" target c spawnflags 1 }
        { classname path_corner targetname c origin "1000 1100 8" }
    )");
    GameEntity* walker = find("monster_soldier_light");
    // The last corner has no target, so the monster is told to pause for a very long time. That
    // marks the end of the path.
    ASSERT_TRUE(run_until([&] { return walker->monster.pause_until > 1000; }, 30));
    // The monster stops as soon as it touches the corner, hence the wide margin of 40.
    EXPECT_TRUE(is_near(walker->s.origin, {1000, 1100, 24}, 40));
    EXPECT_EQ(events(walker), std::vector{EVENT_TELEPORT});
    EXPECT_EQ(witnessed(), 1);
}

TEST_F(Paths, CombatPointsSendAMonsterOnAndHoldIt)
{
    start(R"(
        { classname point_combat targetname a target b }
        { classname point_combat targetname b spawnflags 1 pathtarget x message Ambush }
    )");
    GameEntity* ada = join("Ada");
    GameEntity* monster = G_Spawn();
    // A bare entity with just the fields set that a combat point works with stands in for the
    // monster. The points are touched by hand, so no walking is needed.
    monster->enemy = ada;
    monster->movetarget = named("a");
    monster->monster.ai_flags = AIFLAG_TO_COMBAT_POINT;

    named("a")->touch(named("a"), monster, {});
    EXPECT_EQ(monster->goalentity, named("b"));
    // Point a has sent its monster on and given up its target, so it will not send another one to
    // b.
    EXPECT_EQ(named("a")->target, nullptr);
    named("b")->touch(named("b"), monster, {});
    // Point b leads nowhere, so the monster turns to its enemy again. The flag for going to a
    // point is gone and, due to spawnflag 1, the one for holding ground is set.
    EXPECT_EQ(monster->goalentity, ada);
    EXPECT_EQ(monster->monster.ai_flags, AIFLAG_HOLD_GROUND);
    // The monster cannot read the message, so it goes to its enemy Ada as the one who set it off.
    EXPECT_EQ(last_centered(ada), "Ambush");
}

TEST_F(Teleporters, KillWhoStandsOnTheFarPadAndTurnTheTraveller)
{
    set("deathmatch", "1");
    start(R"(
        { classname misc_teleporter origin "300 0 24" target far }
        { classname misc_teleporter_dest origin "-800 600 24" targetname far angle 90 }
    )");
    GameEntity* ada = join("Ada");
    GameEntity* bob = join_at("Bob", {-800, 600, 33});
    // Ada looks to 200 before she travels. Afterwards her view must be the 90 of the far pad,
    // whatever she had before.
    face(ada, {0, 200, 0});
    place(ada, {300, 0, 33});
    run_frames(5);

    EXPECT_TRUE(is_near(ada->s.origin, {-800, 600, 32}, 1));
    EXPECT_NEAR(ada->client->aimangles[YAW], 90, 0.1);
    // The flash belongs to the pad that she left. She arrives unharmed, while Bob dies because he
    // is in her place.
    EXPECT_EQ(events(find("misc_teleporter")), std::vector{EVENT_PLAYER_TELEPORT});
    EXPECT_EQ(ada->health, 100);
    EXPECT_LE(bob->health, 0);
}

// The pad has a target name that no entity bears. The touch reports this and must end there,
// before a destination is read.
TEST_F(Teleporters, WithoutADestinationLeaveThePlayerAlone)
{
    start(R"({ classname misc_teleporter origin "300 0 24" target far })");
    GameEntity* ada = join_at("Ada", {300, 0, 33});
    run_frames();
    EXPECT_EQ(ada->s.origin.x, 300);
    EXPECT_TRUE(contains(console(), "Couldn't find destination\n"));
}

} // namespace
