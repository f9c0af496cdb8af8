// Barrels, breakables and gibs.
#include "tests/world/map_scene.h"

#include "game/player/ctf/flags.h"
#include "game/player/ctf/teams.h"
#include "game/world/explosives.h"
#include "game/world/gibs.h"

namespace {

using Barrels = MapScene;
using Breakables = MapScene;
using Gibs = MapScene;

const std::string CRATE = "model 1  200 -32 0  264 32 64\n";

// The gaps are 150, 150 and 200 wide. The blast bridges the first two but not the third, so three
// barrels go and the one at 800 remains.
TEST_F(Barrels, GoOffInAChain)
{
    start(R"(
        { classname misc_explobox origin "300 0 1" }
        { classname misc_explobox origin "450 0 1" }
        { classname misc_explobox origin "600 0 1" }
        { classname misc_explobox origin "800 0 1" }
    )");
    GameEntity* ada = join_at("Ada", {600, 160, STANDING_Z});
    run_frames(2);
    hit(find("misc_explobox"), 10);
    // A barrel that is hit waits a little before it goes off, so all four are still there one
    // frame later.
    run_frames();
    EXPECT_EQ(count("misc_explobox"), 4);
    run_seconds(1);
    EXPECT_EQ(count("misc_explobox"), 1);
    // Each of the three barrels throws 14 pieces. They are removed in time, as the check 10
    // seconds later shows.
    EXPECT_EQ(count("debris"), 3 * 14);
    EXPECT_LT(ada->health, 50);
    run_seconds(10);
    EXPECT_EQ(count("debris"), 0);
}

TEST_F(Barrels, GiveWayToALighterPlayer)
{
    start(R"({ classname misc_explobox origin "60 0 1" })");
    controls(join("Ada")).forwardmove = 400;
    // The barrel starts at 60 and has to give way by more than 10.
    run_seconds(2);
    EXPECT_GT(find("misc_explobox")->s.origin.x, 70);
}

// The number of chunks does not simply follow the mass. A mass of 0 still gives 3, and 5000 gives
// just 4 more than 400, because the number is capped.
TEST_F(Breakables, BurstIntoChunksByTheirMass)
{
    for (const auto& [mass, chunks] : {std::pair{"0", 3}, {"400", 20}, {"5000", 24}}) {
        start_with_witness(CRATE + "{ classname func_explosive model *1 target witness mass " + mass + " }");
        hit(find("func_explosive"), 100);
        EXPECT_EQ(count("func_explosive"), 0);
        EXPECT_EQ(count("debris"), chunks);
        EXPECT_EQ(witnessed(), 1);
        // Without "dmg" there is no explosion, only chunks. The next test sets it and counts
        // explosions.
        EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 0);
    }
}

// Using a fires b, and b fires a again while a is still going off. Each must count as gone before
// it fires its target, or the two would call each other without end.
TEST_F(Breakables, ThatTargetEachOtherGoOffOnceEach)
{
    start(CRATE + R"(
        { classname func_explosive model *1 targetname a target b dmg 10 }
        { classname func_explosive model *1 targetname b target a dmg 10 }
    )");
    trigger("a");
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 2);
    EXPECT_EQ(count("debris"), 6);
}

// Ada has lost the blue flag that she took.
TEST_F(Breakables, ACrushedFlagGoesHomeAndItsBaseStays)
{
    set("deathmatch", "1");
    set("ctf", "1");
    start(R"(
        { classname item_flag_team1 origin "-500 0 24" }
        { classname item_flag_team2 origin "500 0 24" }
    )");
    GameEntity* ada = join_at("Ada", {0, 0, STANDING_Z});
    // The flags get a second to settle. The records are then cleared, so that what is checked
    // later stems from the crushing alone.
    run_seconds(1);
    clear_records();
    GameEntity* base = find("item_flag_team2");
    // Crushing the flag at its base must change nothing: no message, no event, and the entity is
    // still there for the drop below.
    BecomeExplosion1(base);
    run_frames();
    EXPECT_EQ(broadcasts(), "");
    EXPECT_EQ(events(base), std::vector<int>{});

    // Putting the flag straight into her inventory saves walking to the base. Dropping it makes a
    // second entity of the same class.
    ada->client->pers.inventory[ITEMID_BLUE_FLAG] = 1;
    CTFDeadDropFlag(ada);
    ASSERT_EQ(count("item_flag_team2"), 2);
    clear_records();
    // The first flag in the list is the base, the second the dropped one. Just the second is
    // removed, and its return is announced.
    BecomeExplosion1(find_all("item_flag_team2").at(1));
    EXPECT_EQ(count("item_flag_team2"), 1);
    EXPECT_EQ(broadcasts(), va("The %s flag has returned!\n", CTFTeamName(TEAM_BLUE)));
}

// Spawnflags 40 ask for two poses at once, 8 and 32. The lower one wins and gives frame 3.
TEST_F(Gibs, ADeadSoldierBurstsAtItsLimitAndItsHeadAfterIt)
{
    start(R"({ classname misc_deadsoldier origin "200 0 0" spawnflags 40 })");
    GameEntity* body = find("misc_deadsoldier");
    EXPECT_EQ(body->s.frame, 3);
    // 79 points are one short of the limit of 80, so the next single point bursts the body. The
    // same entity then lives on as the head.
    hit(body, 79);
    EXPECT_EQ(count("gib"), 0);
    hit(body, 1);
    EXPECT_EQ(count("gib"), 4);
    EXPECT_EQ(model_name(body->s.modelindex), GIB_HEAD);

    hit(body, 1);
    hit(body, 1);
    EXPECT_EQ(count("gib"), 6);
    // The head is hidden and not freed at once, so the body pointer can still be read here.
    EXPECT_TRUE(body->svflags & SVFLAG_NOCLIENT);
    run_seconds(21);
    EXPECT_EQ(count("gib"), 0);
}

TEST_F(Gibs, AreNeverMoreThan25AndFlyWithinBounds)
{
    start(R"({ classname misc_deadsoldier origin "200 0 0" })");
    GameEntity* body = find("misc_deadsoldier");
    // The bone is thrown a frame before the meat. It is the one that has to make way when the 25
    // pieces of meat fill the limit, so the list holds meat alone.
    ThrowGib(body, GIB_BONE, 10, GIBKIND_ORGANIC);
    run_frames();
    // These speeds lie far outside the bounds, so each gib ends exactly on one: 300 and -300
    // sideways. Upward the least is 200, even from a body that falls.
    body->velocity = {1000, -1000, -1000};
    for (int thrown = 0; thrown < 25; ++thrown)
        ThrowGib(body, GIB_MEAT, 100, GIBKIND_METAL);

    EXPECT_EQ(count("gib"), 25);
    for (const GameEntity* gib : find_all("gib")) {
        EXPECT_EQ(model_name(gib->s.modelindex), GIB_MEAT);
        EXPECT_EQ(gib->velocity, (Vec3{300, -300, 200}));
    }
}

TEST_F(Gibs, OfTheMapBleedWhenHitAndBloodDrips)
{
    start(R"(
        { classname misc_gib_leg origin "200 0 20" }
        { classname misc_blood origin "300 0 500" }
    )");
    hit(find("misc_gib_leg"), 1);
    EXPECT_EQ(count("misc_gib_leg"), 0);
    EXPECT_GE(count_temp_entities(TEMP_BLOOD), 1);

    run_seconds(3);
    // At least one drop must be there, as the last check reads its speed through the result of
    // find.
    ASSERT_GE(count("blood"), 1);
    EXPECT_LE(count("blood"), 3);
    EXPECT_LE(find("blood")->velocity.z, -500);
}

} // namespace
