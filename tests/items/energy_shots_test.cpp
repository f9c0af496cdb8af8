// Bolts, plasma, antimatter, lightning, lasers, trackers, pain daemons, pulse bolts and drainers.
#include "game/items/projectiles/antimatter.h"
#include "game/items/projectiles/beams.h"
#include "game/items/projectiles/drainer.h"
#include "game/items/projectiles/plasma.h"
#include "game/items/projectiles/pulse_bolt.h"
#include "game/items/projectiles/tracker.h"
#include "game/player/respawn.h"
#include "tests/items/armory.h"

namespace {

using EnergyShots = Armory;

// Fires the energy weapons, some through Ada's controls and some straight from their launch
// functions, and checks their wounds, their effects and that they clean up after themselves. The
// tests through Ada call enter first, which starts a fresh map and joins her anew, then shoot,
// which holds the trigger until ammunition is spent. The others open the bare range and fire from
// the gun. Lasting effects such as drainers and pain daemons are given seconds to run out before
// anything is counted.
TEST_F(EnergyShots, HurtTheirTargetAndLeaveNothingBehind)
{
    Wounds positron; // 12 points a frame, less 8 for the 16 units to the centre
    // Frame 2 gives 24 less a little over 8, cut to 15, hence the 9. Frames 4, 7, 10, 13 and 16
    // bring no wound.
    for (const int frame : {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17})
        positron.push_back({12 * frame - 9, mod_positron});

    // The wounds expected from one pull of the trigger. The disruptor and the drainer both deal
    // 100 in all, as 10 hits of 10 and 50 hits of 2.
    const std::pair<ItemId, Wounds> cases[] = {
        {ITEMID_PLASMA_GUN, {{20, mod_plasma}}},
        {ITEMID_LIGHTNING_GUN, {{30, mod_lightning}}},
        {ITEMID_PULSE_RIFLE, {{30, mod_pulserifle}}},
        {ITEMID_ANTIMATTER_CANNON, Wounds(6, {80, mod_antimatter})},
        {ITEMID_POSITRON_BEAM, positron},
        {ITEMID_DISRUPTOR, Wounds(10, {10, mod_disruptor})},
        {ITEMID_BLOOD_DRAINER, Wounds(50, {2, mod_drainer})},
    };
    for (const auto& [weapon, expected] : cases) {
        SCOPED_TRACE(item_def(weapon)->display_name);
        enter();
        ada->flags |= ENTFLAG_GODMODE;
        const GameEntity* victim = target(100);
        // Counted once the victim stands and before the shot, so that whatever the shot leaves
        // behind shows up as a difference. The noise entities of players are not counted.
        const int before = entities_in_use();
        shoot(weapon);
        run_seconds(7);
        EXPECT_EQ(wounds[victim], expected);
        EXPECT_EQ(victim->s.effects, 0U);
        EXPECT_EQ(entities_in_use(), before);
    }
}

TEST_F(EnergyShots, ShowOnAWallAndNotOnTheSky)
{
    const std::pair<ItemId, TempEntity> cases[] = {
        {ITEMID_PLASMA_GUN, TEMP_BLASTER},
        {ITEMID_PULSE_RIFLE, TEMP_SPARKS},
        {ITEMID_ANTIMATTER_CANNON, TEMP_ROCKET_EXPLOSION},
        {ITEMID_DISRUPTOR, TEMP_TRACKER_BURST},
        {ITEMID_BLOOD_DRAINER, TEMP_GUNSHOT},
    };
    for (const auto& [weapon, effect] : cases) {
        for (const char* map : {WALL, SKY}) {
            SCOPED_TRACE(std::string(item_def(weapon)->display_name) + " at " + map);
            // The floor in front of Ada is covered with sky too, so a shot that drops short leaves
            // no effect and only the wall can show one.
            enter(std::string(map) + "brush 0 -512 -8  400 512 1 sky");
            // The sky on the floor begins at x 0; Ada stands just behind its edge.
            place(ada, {-20, 0, STANDING_Z});
            const int before = entities_in_use();
            shoot(weapon);
            run_seconds(7);
            // This compares pointers, not text, which works because the loop runs over these same
            // two constants.
            EXPECT_EQ(count_temp_entities(effect) > 0, map == WALL);
            EXPECT_EQ(entities_in_use(), before);
        }
    }
}

TEST_F(EnergyShots, PlasmaBurstsInWaterWithTwiceItsForce)
{
    open_range("brush -100 -100 400  100 100 600 water");
    const GameEntity* box = crate(downrange(0, 60));
    // The muzzle is already under water, so the burst comes within the call. Twice 25 is 50, less
    // half of the 60 units to the crate.
    fire_plasma(gun, MUZZLE, AHEAD, {}, {}, 25, 1000);
    EXPECT_EQ(wounds[box], (Wounds{{50 - 30, mod_plasma}}));
    EXPECT_EQ(count("plasma bullet"), 0);
}

TEST_F(EnergyShots, AntimatterBlastsWhatStandsByAMomentLater)
{
    open_range(WALL);
    const GameEntity* box = crate(downrange(335));
    const GameEntity* bystander = crate(downrange(315, 61));
    fire_asha(gun, MUZZLE, AHEAD, {.damage = 80, .means = mod_antimatter});
    // The bystander is out of the line of fire and can only be hurt by the blast, which has not
    // happened yet. It will cost 80 - 30.5, cut to 49.
    EXPECT_TRUE(wounds[bystander].empty());
    run_seconds(0.5F);
    EXPECT_EQ(wounds[box].size(), 1U);
    EXPECT_EQ(wounds[bystander], (Wounds{{49, mod_antimatter}}));
}

TEST_F(EnergyShots, LightningIntoWaterShocksThoseWhoStandInItNearTheShooter)
{
    open_range("brush 30 -100 400  300 100 600 water");
    GameEntity* wet = crate(downrange(50));
    const GameEntity* dry = crate(downrange(-50));
    // Only the depth tells the two crates apart, as both are 50 units from the gun. The beam
    // itself ends at the water at x 30, short of the crate's face at 34.
    wet->water_depth = DEPTH_HEAD;
    fire_lightning(gun, MUZZLE, AHEAD, 30);
    EXPECT_EQ(wounds[wet], (Wounds{{35 - 25, mod_lightning}}));
    EXPECT_TRUE(wounds[dry].empty());
    EXPECT_EQ(count_temp_entities(TEMP_LIGHTNING_BEAM), 1);
}

TEST_F(EnergyShots, TheLaserPassesThroughCreaturesAndStopsAtAnythingElse)
{
    open_range();
    const GameEntity* row[] = {dummy(downrange(100)), dummy(downrange(200)), crate(downrange(300))};
    const GameEntity* shielded = dummy(downrange(400));
    fire_laser(gun, MUZZLE, AHEAD, 7);
    for (const GameEntity* ent : row)
        EXPECT_EQ(wounds[ent], (Wounds{{7, mod_target_laser}}));
    EXPECT_TRUE(wounds[shielded].empty());
    // The crate is no creature and ends the beam at its front face, 16 units before its centre.
    EXPECT_TRUE(is_near(temp_entities(TEMP_BFG_LASER).at(0).position(3), downrange(284), 0.2F));
}

TEST_F(EnergyShots, ATrackerTurnsAfterItsTargetAndBurstsWhenThatIsGone)
{
    open_range();
    GameEntity* victim = dummy(downrange(0, 600));
    // The shot leaves at a right angle to its victim, so it can only hit by turning.
    fire_tracker(gun, MUZZLE, AHEAD, 100, 1000, victim);
    run_seconds(2);
    EXPECT_EQ(wounds[victim].size(), 10U);

    fire_tracker(gun, MUZZLE, AHEAD, 100, 1000, victim);
    G_FreeEdict(victim);
    run_frames();
    // One burst is from the first tracker, which hit, and one from the second, which lost its
    // target.
    EXPECT_EQ(count_temp_entities(TEMP_TRACKER_BURST), 2);
    EXPECT_EQ(count("tracker"), 0);
}

TEST_F(EnergyShots, APainDaemonBurstsThePlayerItKillsAndCreditsTheShooter)
{
    enter();
    GameEntity* bob = join_at("Bob", {200, 0, STANDING_Z});
    bob->health = 30;
    shoot(ITEMID_DISRUPTOR);
    run_seconds(1);
    // Hits of 10 use up the 30 points at the third. Bob's health then goes to the limit at which a
    // body bursts, and the daemon goes with him.
    EXPECT_EQ(bob->health, bob->gib_limit);
    EXPECT_EQ(ada->client->resp.fragscore, 1);
    EXPECT_EQ(count("pain daemon"), 0);
}

TEST_F(EnergyShots, APulseBoltComesBackOffAWallAtItsShooter)
{
    enter(WALL);
    fire_pulserifle(ada, ada->s.origin, AHEAD, 30, 500, 0);
    // The way to the wall and back is about 800 units, or 1.6 seconds at speed 500.
    run_seconds(2);
    EXPECT_EQ(ada->health, 70);
}

TEST_F(EnergyShots, ADrainerFallsOffItsDeadVictimAndLeavesTheNextLifeAlone)
{
    enter();
    GameEntity* bob = join_at("Bob", {100, 0, STANDING_Z});
    bob->health = 4;
    fire_blooddrainer(ada, ada->s.origin, AHEAD, 100);
    run_seconds(1);
    EXPECT_EQ(ada->client->resp.fragscore, 1);
    // Bob keeps his entity for the next life, so a drainer still holding on to it would go on
    // hurting him. The two sounds are the two hits of 2 that killed him.
    respawn(bob);
    run_seconds(5);
    EXPECT_EQ(bob->health, 100);
    EXPECT_EQ(count_sounds("drainer/drain.wav"), 2);
}

} // namespace
