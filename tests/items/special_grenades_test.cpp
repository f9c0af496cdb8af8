// Cluster, rail, sticking and BFG grenades, the buckyball, flak and proximity mines.
#include "game/core/collision.h"
#include "game/items/projectiles/buckyball.h"
#include "game/items/projectiles/proximity_mine.h"
#include "game/items/projectiles/shrapnel.h"
#include "game/items/projectiles/special_grenades.h"
#include "tests/items/firing_range.h"

#include <limits>

namespace {

using SpecialGrenades = FiringRange;
using Flak = FiringRange;

// The tests open a range, launch projectiles by calling their fire functions, and then either run
// frames or call touch_entity, think or T_Damage to reach the moment they want. What happened is
// read from the wounds kept for each target, from the effects and sounds counted, and from how
// many entities of a class are left. Mines adds lay, which drops a mine and lets it land, and
// remains, which counts mines together with their fields. This shot serves the grenade tests that
// need no numbers of their own.
constexpr GrenadeShot GRENADE{.damage = 120, .speed = 600, .timer = 2.5F, .damage_radius = 160};

TEST_F(SpecialGrenades, AClusterBurstsIntoSixThatExplodeInTurn)
{
    open_range();
    GameEntity* target = dummy(downrange(0, 200));
    fire_clustergrenade(gun, MUZZLE, AHEAD, GRENADE);
    // Touched by hand, it bursts at the muzzle, 200 units from the target: 120 - 200 / 2 = 20.
    touch_entity(find("cluster"), target);
    EXPECT_EQ(wounds[target], (Wounds{{20, mod_clustergrenades}}));

    const auto pieces = find_all("minigrenade");
    ASSERT_EQ(pieces.size(), 6U);
    EXPECT_TRUE(is_near(pieces[0]->velocity, {50, 0, 400}, 90));
    // The pieces leave 72 degrees apart: 50 * sin(72) = 47.55 for the second, and the sixth has
    // come full circle, so its x is 50 again.
    EXPECT_NEAR(pieces[1]->velocity.y, 47.55, 0.01);
    EXPECT_NEAR(pieces[5]->velocity.x, 50, 0.01);
    run_frames(16);
    EXPECT_EQ(count("minigrenade"), 0);
    // One for the cluster itself and six for its pieces.
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 7);
}

TEST_F(SpecialGrenades, ARailGrenadeFiresARingThatIsHarmlessWithoutItsOwner)
{
    for (const bool owner_stays : {true, false}) {
        open_range();
        const GameEntity* target = dummy({-200, 0, 520});
        fire_railgrenade(gun, MUZZLE, AHEAD, GRENADE);
        GameEntity* grenade = find("grenade");
        grenade->velocity = {};
        // Freed after the shot, so the grenade outlives its owner and has to notice that when it
        // thinks.
        if (!owner_stays)
            G_FreeEdict(gun);
        grenade->think(grenade);
        EXPECT_EQ(count_temp_entities(TEMP_RAIL_TRAIL), 10);
        // The bool serves as the count: one wound with the owner, an empty list without. The ten
        // trails are drawn either way.
        EXPECT_EQ(wounds[target], Wounds(owner_stays, {40, mod_railgun}));
    }
}

TEST_F(SpecialGrenades, AStickingGrenadeRidesItsVictimUntilItsTimer)
{
    open_range();
    GameEntity* target = dummy(downrange(46));
    // Nothing stops it on its way, so its velocity alone decides where it goes.
    target->movetype = MOVE_NOCLIP;
    fire_stickinggrenade(gun, MUZZLE, AHEAD, GRENADE);
    run_frames();
    target->velocity = {0, 400, 0};
    // At 400 units a second it is 920 units to the side after these frames. Only a grenade that
    // has travelled along can still deal more than 100 points there.
    run_frames(23);
    EXPECT_TRUE(wounds[target].empty());
    // The 25th frame since the shot, which is the timer of 2.5 seconds.
    run_frames();
    ASSERT_EQ(wounds[target].size(), 1U);
    EXPECT_EQ(wounds[target][0].means, mod_stickinggrenades);
    EXPECT_GT(wounds[target][0].damage, 100);
}

TEST_F(SpecialGrenades, AStickingGrenadeDoesNotHitWhatTakesItsVictimsSlot)
{
    open_range();
    GameEntity* target = dummy(downrange(46));
    fire_stickinggrenade(gun, MUZZLE, AHEAD,
                         {.damage = 1000, .speed = 600, .timer = 2.5F, .damage_radius = 160});
    run_frames();
    G_FreeEdict(target);
    run_frames(7);
    // The freed slot must really be given out again, or the test shows nothing. The newcomer
    // stands far outside the blast radius of 160, so any wound would come from a grenade that
    // still takes it for its victim.
    ASSERT_EQ(dummy({-500, 0, 16}), target);
    run_seconds(2);
    EXPECT_EQ(count("grenade"), 0);
    EXPECT_TRUE(wounds[target].empty());
}

TEST_F(SpecialGrenades, ABfgGrenadeEndsInTheGreatFlash)
{
    open_range();
    GameEntity* target = dummy(downrange(32));
    const GameEntity* beyond_blast = dummy(downrange(0, 128));
    fire_bfgrenade(gun, MUZZLE, AHEAD, GRENADE);
    touch_entity(find("grenade"), target);
    run_seconds(1);
    // The blast comes before the flash: 120 - 32 / 2 = 104.
    EXPECT_EQ(wounds[target].at(0), (Wound{104, mod_bfgrenades}));
    ASSERT_EQ(wounds[beyond_blast].size(), 1U);
    EXPECT_NEAR(wounds[beyond_blast][0].damage, 120, 1); // 200 x (1 - sqrt(128 / 800))
    EXPECT_EQ(count("grenade"), 0);
}

TEST_F(SpecialGrenades, ABuckyballExplodesSixTimesWhetherItBouncesOrLies)
{
    for (const bool lies : {false, true}) {
        open_range();
        fire_buckyball(gun, MUZZLE, DOWN, 50, 600, 90);
        if (lies) {
            find("buckyball")->velocity = {};
            // With no speed and with ground beneath it the ball counts as lying, and its blasts
            // are then shown as grenade explosions instead of rocket explosions.
            find("buckyball")->groundentity = world();
        }
        ASSERT_TRUE(run_until([&] { return !find("buckyball"); }, lies ? 3.2F : 20));
        EXPECT_EQ(count_temp_entities(lies ? TEMP_GRENADE_EXPLOSION : TEMP_ROCKET_EXPLOSION), 6);
    }
}

// A saved game may hold a ball whose count of blasts is already the most that a number can hold: one more
// blast, and it is gone.
TEST_F(SpecialGrenades, ABuckyballThatHasBlastedAsOftenAsCanBeCountedBlastsOnceMore)
{
    open_range();
    fire_buckyball(gun, MUZZLE, DOWN, 50, 600, 90);
    // To add one to this would overflow the int, which C++ leaves undefined.
    find("buckyball")->count = std::numeric_limits<int>::max();
    ASSERT_TRUE(run_until([&] { return !find("buckyball"); }, 20));
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
}

TEST_F(Flak, HurtsInFlightButNotAtRest)
{
    open_range();
    GameEntity* target = dummy(downrange(46));
    fire_flakcannon(gun, MUZZLE, AHEAD, 5, 600);
    run_frames();
    EXPECT_EQ(wounds[target], Wounds(5, {20, mod_hg_splash}));

    // A piece without a thrower and without speed: when it touches the target, the list must stay
    // at five wounds.
    throw_shrapnel(nullptr, {0, 0, 1}, {});
    touch_entity(find("shrapnel"), target);
    EXPECT_EQ(wounds[target].size(), 5U);
    // Sent the other way, so that these pieces live out their time. The count below takes in the
    // one at rest as well.
    fire_flakcannon(gun, MUZZLE, -AHEAD, 5, 600);
    run_seconds(4.8F);
    EXPECT_EQ(count("shrapnel"), 0);
}

class Mines : public FiringRange {
public:
    // Returns it as it has just landed on the floor.
    GameEntity* lay(float x, int multiplier = 1)
    {
        // From one unit above the floor, so that a single frame is enough to land.
        fire_proxgrenade(gun, {x, 0, 1}, DOWN, multiplier, 600);
        GameEntity* mine = find_all("prox").back();
        run_frames();
        return mine;
    }

    // A mine that lies in wait counts as two, itself and its field.
    int remains() const { return count("prox") + count("prox_field"); }
};

TEST_F(Mines, GoOffHalfASecondAfterSomeoneComesNear)
{
    open_range();
    const GameEntity* mine = lay(0);
    run_seconds(2);
    ASSERT_EQ(remains(), 2);
    GameEntity* walker = dummy(mine->s.origin + Vec3{0, 0, 61});
    // The walker is unhurt before each of the five frames, so the blast falls in the fifth.
    // Touching the field again meanwhile does not put it off.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_TRUE(wounds[walker].empty());
        G_TouchTriggers(walker);
        run_frames();
    }
    EXPECT_EQ(wounds[walker], (Wounds{{59, mod_proxgrenades}}));
    EXPECT_EQ(remains(), 0);
}

TEST_F(Mines, DoNotLieInWaitAtADeathmatchSpawnSpot)
{
    for (const char* mode : {"0", "1"}) {
        set("deathmatch", mode);
        open_range(R"({ classname info_player_start origin "150 0 24" })");
        lay(0);
        run_seconds(1.1F);
        // In deathmatch the mine near the spot is gone with its field; in single player both stay.
        EXPECT_EQ(remains(), *mode == '1' ? 0 : 2);
    }
}

TEST_F(Mines, SetEachOtherOffATenthOfASecondApart)
{
    open_range();
    const GameEntity* third = lay(200);
    const GameEntity* second = lay(100);
    GameEntity* first = lay(0);
    // The first bursts within this call, but its neighbour 100 units away waits for the next
    // frame, so the chain moves on by one mine a frame.
    T_Damage(first, {.damage = 20});
    EXPECT_FALSE(first->inuse);
    EXPECT_TRUE(second->inuse);
    run_frames();
    EXPECT_FALSE(second->inuse);
    EXPECT_TRUE(third->inuse);
    run_frames();
    EXPECT_EQ(remains(), 0);
}

TEST_F(Mines, WithQuadDamageLastFifteenSecondsEvenWithoutTheirOwner)
{
    open_range();
    lay(0, 4);
    G_FreeEdict(gun);
    // With the frame that lay runs, 16 seconds have passed since the shot, and the mine outlasts
    // them without an owner.
    run_seconds(15.9F);
    EXPECT_EQ(remains(), 2);
    run_frames(3);
    EXPECT_EQ(remains(), 0);
    EXPECT_EQ(count_sounds("items/damage3.wav"), 1);
}

TEST_F(Mines, LeaveNoFieldBehindInLavaOrWhenRemoved)
{
    open_range("brush 500 -100 0  700 100 32 lava");
    G_FreeEdict(lay(0));
    fire_proxgrenade(gun, {600, 0, 40}, DOWN, 1, 600);
    run_frames(2);
    EXPECT_EQ(remains(), 0);
    // Only the mine in the lava bursts; the one that was freed goes silently.
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
}

} // namespace
