// Items that a map places or a player drops: where they settle, who takes them, and when they come back or
// vanish.
#include "tests/items/item_scene.h"

#include <algorithm>
#include <set>

namespace {

using PlacedItems = ItemScene;
using DroppedItems = ItemScene;

// Follows items from the map or the player's hand through settling, pickup, return and removal.
// Some items are placed by map text and others by lay(), which runs the same spawn code. Items can
// vanish in the middle of their own spawn or touch, so several tests read a freed slot to see that
// nothing was written to it afterwards. Timed checks look one frame before and at the moment of
// change, at ten frames a second.
TEST_F(PlacedItems, SettleOnTheFloorAndGoToWhoeverWalksOverThem)
{
    begin(R"({ classname item_quad origin "200 0 100" })");
    GameEntity* quad = find("item_quad");
    EXPECT_TRUE(is_near(quad->s.origin, {200, 0, 15}, 0.1f));
    EXPECT_EQ(quad->s.effects, 0x80001u);

    controls(ada).forwardmove = 400;
    ASSERT_TRUE(run_until([&] { return held(ITEMID_QUAD_DAMAGE) == 1; }));
    EXPECT_EQ(find("item_quad"), nullptr);
    EXPECT_EQ(count_sounds("items/pkup.wav"), 1);
    EXPECT_EQ(image_name(ada->client->ps.stats[STAT_PICKUPPIC]), "p_quad");
    EXPECT_EQ(ada->client->ps.stats[STAT_PICKUPNAME], 1056 + 59);
    EXPECT_EQ(ada->client->pers.selecteditem, 59);
}

TEST_F(PlacedItems, ComeBackInDeathmatchEachAfterItsOwnTime)
{
    const std::pair<const char*, int> delays[] = {
        {"item_armor_shard", 20}, {"item_health_small", 30}, {"ammo_slugs", 30},  {"item_medipak", 60},
        {"item_jet", 60},         {"item_power_screen", 60}, {"item_beans", 100}, {"item_pack", 180}};
    for (const auto& [classname, seconds] : delays) {
        SCOPED_TRACE(classname);
        begin_deathmatch();
        GameEntity* item = lay(classname);
        ASSERT_TRUE(touch(item));
        // One frame short of the delay the item must still be hidden, and the next frame brings it
        // back with a single respawn event.
        run_frames(seconds * 10 - 1);
        EXPECT_FALSE(lies_there(item));
        run_frames();
        EXPECT_TRUE(lies_there(item));
        EXPECT_EQ(events(item), std::vector{EVENT_ITEM_RESPAWN});
    }
}

TEST_F(PlacedItems, AreKeptOutOfDeathmatchByItsFlags)
{
    // Each row lists near relatives on both sides of the rule: no armour removes the power shield
    // but not the power screen, and infinite ammunition removes cells but not grenades. The last
    // row has no flag set, and the team flags go because this is not a capture game.
    const struct {
        std::uint32_t flag;
        std::vector<const char*> removed, kept;
    } cases[] = {
        {DMFLAG_NO_ARMOR, {"item_armor_shard", "item_power_shield"}, {"item_power_screen"}},
        {DMFLAG_NO_ITEMS, {"item_quad", "item_beans"}, {"item_sentry", "item_scanner", "item_jet"}},
        {DMFLAG_NO_HEALTH,
         {"item_health", "item_health_mega", "item_medipak", "item_adrenaline", "item_ancient_head"},
         {"item_beans"}},
        {DMFLAG_INFINITE_AMMO,
         {"ammo_cells", "weapon_bfg"},
         {"ammo_grenades", "item_medipak", "weapon_nuke"}},
        {0, {"item_flag_team1", "item_flag_team2"}, {}},
    };
    for (const auto& [flag, removed, kept] : cases) {
        begin_deathmatch("", flag);
        // A refused item is freed during its spawn, so the pointer lay() returns is used just to
        // read inuse.
        for (const char* classname : removed)
            EXPECT_FALSE(lay(classname)->inuse) << classname;
        for (const char* classname : kept)
            EXPECT_TRUE(lies_there(lay(classname))) << classname;
    }
}

TEST_F(PlacedItems, FireTheirTargetsAtTheFirstTouchOfTheLivingEvenIfRefused)
{
    begin(R"({ classname item_health origin "200 0 16" target tell }
             { classname target_speaker targetname tell noise told.wav })");
    GameEntity* box = find("item_health");
    ada->health = 0;
    // A dead player is turned away before the targets fire.
    EXPECT_FALSE(touch(box));
    EXPECT_EQ(count_sounds("told.wav"), 0);

    ada->health = 100;
    // At full health the box is refused, but the speaker sounds at the first touch and stays quiet
    // at the second.
    EXPECT_FALSE(touch(box));
    EXPECT_FALSE(touch(box));
    EXPECT_EQ(count_sounds("told.wav"), 1);
    EXPECT_TRUE(lies_there(box));
}

TEST_F(PlacedItems, LeaveAFreedSlotUntouched)
{
    // The item is its own killtarget, so firing its targets during the pickup frees it. Ada still
    // gets her 10 shells, and the pickup must not touch the slot after that.
    begin(R"({ classname ammo_shells origin "200 0 16" targetname self killtarget self })");
    GameEntity* shells = find("ammo_shells");
    EXPECT_TRUE(touch(shells));
    EXPECT_EQ(held(ITEMID_SHELLS), 10);
    EXPECT_FALSE(shells->inuse || shells->item || shells->spawnflags);
    EXPECT_FALSE(touch(shells));

    // Here the item is removed while it spawns, so the mega health's spawn function must not go on
    // to set its style.
    write_file("default.rws", "item_health_mega\nREMOVE\n");
    begin();
    const GameEntity* mega = lay("item_health_mega");
    EXPECT_FALSE(mega->inuse || mega->style);
}

TEST_F(PlacedItems, OnlyPowerCubesKeepTheirSpawnFlags)
{
    begin(R"({ classname ammo_shells origin "200 0 16" spawnflags 1 }
             { classname key_power_cube origin "300 0 16" spawnflags 1 targetname hidden }
             { classname key_power_cube origin "400 0 16" spawnflags 2 targetname fixed })");
    EXPECT_TRUE(lies_there(find("ammo_shells")));
    EXPECT_TRUE(contains(console(), "ammo_shells at (200 0 16) has invalid spawnflags set\n"));
    // Flag 2 makes a cube a solid object that cannot be taken, while flag 1 below keeps one hidden
    // until it is used.
    EXPECT_EQ(named("fixed")->solid, SOLIDITY_BOX);
    EXPECT_FALSE(named("fixed")->touch);

    GameEntity* cube = named("hidden");
    EXPECT_FALSE(lies_there(cube));
    cube->use(cube, ada, ada);
    EXPECT_TRUE(lies_there(cube));
}

TEST_F(PlacedItems, OfATeamShowOneAtATimeWhicheverMemberWasStuckInAWall)
{
    // The wall encloses the first, the middle and the last member in turn, so the team has to hold
    // together whichever one drops out.
    for (const int stuck_x : {200, 300, 400}) {
        SCOPED_TRACE(stuck_x);
        begin_deathmatch("brush " + std::to_string(stuck_x - 20) + " -20 0  " + std::to_string(stuck_x + 20) +
                         R"( 20 64
            { classname item_armor_shard origin "200 0 16" team trio }
            { classname item_armor_shard origin "300 0 16" team trio }
            { classname item_armor_shard origin "400 0 16" team trio })");
        EXPECT_TRUE(
            contains(console(), "droptofloor: item_armor_shard startsolid at (" + std::to_string(stuck_x)));
        const auto members = find_all("item_armor_shard");
        ASSERT_EQ(members.size(), 2u);

        std::set<GameEntity*> shown;
        run_frames();
        // The same member may come back several times before the other appears, so up to 40 turns
        // are allowed. At each turn exactly one may be visible.
        for (int turn = 0; turn < 40 && shown.size() < 2; ++turn) {
            ASSERT_EQ(std::ranges::count_if(members, lies_there), 1);
            GameEntity* member = *std::ranges::find_if(members, lies_there);
            shown.insert(member);
            touch(member);
            // A shard takes 20 seconds to return, and the extra tenth gets past that moment.
            run_seconds(20.1f);
        }
        EXPECT_EQ(shown.size(), 2u);
    }
}

TEST_F(PlacedItems, OfATeamStillComeBackWhenTheirMasterIsRemoved)
{
    begin_deathmatch(R"({ classname ammo_shells origin "200 0 16" team pair }
                        { classname ammo_slugs origin "300 0 16" team pair })");
    // The team must be linked up before its first member is freed.
    run_frames();
    G_FreeEdict(find("ammo_shells"));
    touch(find("ammo_slugs"));
    // The slugs return after 30 seconds. They must not rely on the freed master to find their
    // team.
    run_seconds(30.1f);
    EXPECT_TRUE(lies_there(find("ammo_slugs")));
}

TEST_F(PlacedItems, ThatStayInCoopCannotBeDroppedUntilANewGame)
{
    set("coop", "1");
    // Placing a breather in coop marks that kind as one that stays, and the mark has to survive
    // the change of map. The environment suit was never placed, so it remains droppable.
    begin(R"({ classname item_breather origin "200 0 16" })");
    execute("gamemap next");
    run_frames();
    ASSERT_EQ(map_name(), "next");
    EXPECT_FALSE(can_be_dropped(item_def(ITEMID_REBREATHER)));
    EXPECT_TRUE(can_be_dropped(item_def(ITEMID_ENVIRONMENT_SUIT)));
    // Starting over, unlike changing maps, clears the mark.
    begin();
    EXPECT_TRUE(can_be_dropped(item_def(ITEMID_REBREATHER)));
}

TEST_F(DroppedItems, FlyAheadAndIgnoreTheDropperForASecond)
{
    begin_deathmatch();
    held(ITEMID_SILENCER) = 1;
    drop(ITEMID_SILENCER);
    GameEntity* silencer = find("item_silencer");
    EXPECT_TRUE(is_near(silencer->velocity, {100, 0, 300}));
    // The item is meant to start 24 units ahead, but the path there slopes into the floor and ends
    // after 9/16 of it, at 13.5 units.
    EXPECT_NEAR(silencer->s.origin.x, ada->s.origin.x + 24 * 9.0f / 16, 0.3f); // stopped by the floor

    run_frames(9);
    // The entity's own touch function is called here, because Touch_Item would skip the stage in
    // which the dropper is ignored. After 9 frames Ada is still ignored, and after 10 she is not.
    silencer->touch(silencer, ada, {});
    EXPECT_EQ(held(ITEMID_SILENCER), 0);
    run_frames();
    silencer->touch(silencer, ada, {});
    EXPECT_EQ(held(ITEMID_SILENCER), 1);
    EXPECT_FALSE(silencer->inuse); // never to come back
}

TEST_F(DroppedItems, ThatTheirOwnPickupFreesLeaveTheSlotUntouched)
{
    begin_ctf();
    // A player who touches her team's dropped flag sends it home, which frees the dropped copy
    // during the pickup. She gains nothing, so the touch reports no pickup.
    GameEntity* own_flag = Drop_Item(ada, FindItem("Red Flag"));
    EXPECT_FALSE(touch(own_flag));
    EXPECT_EQ(count_sounds("ctf/flagret.wav"), 1);
    EXPECT_FALSE(own_flag->inuse || own_flag->item || own_flag->spawnflags);
}

TEST_F(DroppedItems, VanishAfterHalfAMinuteInDeathmatchOnly)
{
    for (const bool in_deathmatch : {false, true}) {
        in_deathmatch ? begin_deathmatch() : begin();
        Drop_Item(ada, item_def(ITEMID_SLUGS));
        // Half a minute is 300 frames, so the slugs must last through this wait in both modes and
        // go with the next frame in deathmatch.
        run_frames(299);
        EXPECT_EQ(count("ammo_slugs"), 1);
        run_frames();
        EXPECT_EQ(count("ammo_slugs"), in_deathmatch ? 0 : 1);
    }
}

} // namespace
