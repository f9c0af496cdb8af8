// Trip bombs: where they stick, what sets them off, their beams and their limit.
#include "game/items/projectiles/trip_bomb.h"
#include "tests/items/armory.h"

namespace {

// Bombs are planted on a wall or a door, either by Ada or through plant, and are followed until
// they burst or are removed. A bomb's chain points to its beam, a separate entity that appears
// some time after planting, so tests that need the beam run for a while first. The beam must
// change and vanish with its bomb.
constexpr const char* BEAM = "laser trip bomb laser";

class TripBombs : public Armory {
protected:
    // On WALL, with its beam along -x.
    GameEntity* plant(float y = 0, decltype(fire_tripbomb)* fire = fire_tripbomb)
    {
        EXPECT_TRUE(fire(gun, downrange(380, y), AHEAD, 1, 125, 165));
        return find_all("tripbomb").back();
    }

    int explosions() const { return count_temp_entities(TEMP_ROCKET_EXPLOSION); }
};

TEST_F(TripBombs, WaitOnAWallForSomethingToCrossTheirBeam)
{
    enter(WALL);
    place(ada, {360, 0, STANDING_Z});
    shoot(ITEMID_TRIPBOMBS);
    // Out of the way before the beam appears, or she would set the bomb off herself.
    place(ada, {0, 500, STANDING_Z});
    run_seconds(3);
    EXPECT_TRUE(is_near(find(BEAM)->s.origin, {397, 0, MUZZLE_Z}, 0.2F));
    // The beam starts three units off the wall at 400 and runs for 2048 units.
    EXPECT_TRUE(is_near(find(BEAM)->s.old_origin, {397 - 2048, 0, MUZZLE_Z}, 0.2F));

    const GameEntity* victim = target(296);
    run_frames(2);
    // The victim is 101 units from the bomb: 125 - 101 / 2 = 74 in whole points.
    EXPECT_EQ(wounds[victim].at(0), (Wound{74, mod_hg_splash}));
    EXPECT_EQ(count("tripbomb") + count(BEAM), 0);
    EXPECT_EQ(count("shrapnel"), 5);
    run_seconds(5);
    EXPECT_EQ(count("shrapnel"), 0);
}

TEST_F(TripBombs, NeedAWallWithinReach)
{
    open_range(WALL);
    crate(downrange(40));
    // The crate is within reach but is not a wall. In the next line the wall is 70 units off,
    // which is too far, while plant works from 20.
    EXPECT_FALSE(fire_tripbomb(gun, MUZZLE, AHEAD, 1, 125, 165));
    EXPECT_FALSE(fire_lasertripbomb(gun, downrange(330), AHEAD, 1, 125, 165));
    EXPECT_EQ(count("tripbomb"), 0);
}

TEST_F(TripBombs, WithALaserCutEveryCreatureInLineUntilTheirTimeIsUp)
{
    open_range(WALL);
    GameEntity* row[] = {dummy(downrange(100)), dummy(downrange(-100))};
    plant(0, fire_lasertripbomb);
    ASSERT_TRUE(run_until([&] { return !wounds[row[0]].empty(); }, 1.5F));
    run_frames(2);
    for (GameEntity* victim : row) {
        // The hit that ended the wait and two more frames make three. The laser goes through the
        // first body to the one behind it.
        EXPECT_EQ(wounds[victim], Wounds(3, {40, mod_target_laser}));
        G_FreeEdict(victim);
    }
    run_seconds(179);
    // Nothing has burst after 179 seconds with the beam free; the bomb goes at about 180.
    EXPECT_EQ(explosions(), 0);
    run_seconds(1.2F);
    EXPECT_EQ(explosions(), 1);
    EXPECT_EQ(count("tripbomb") + count(BEAM), 0);
}

TEST_F(TripBombs, GoOffOnTimeHoweverOftenTheyAreShot)
{
    open_range(WALL);
    GameEntity* bomb = plant();
    run_seconds(2);
    T_Damage(bomb, {.damage = 30});
    EXPECT_EQ(bomb->chain, nullptr);
    EXPECT_EQ(count(BEAM), 0);
    // A second hit must neither put off the blast, which comes in the next frame, nor add another
    // to it.
    T_Damage(bomb, {.damage = 30});
    EXPECT_EQ(bomb->health, 0);
    run_frames();
    EXPECT_EQ(explosions(), 1);
}

TEST_F(TripBombs, AreLimitedToFifteenOfBothKinds)
{
    open_range("brush 400 -2048 0  416 2048 1024");
    const GameEntity* oldest = plant(-2000);
    // With the oldest these make sixteen, the two kinds in turn. The oldest must still be there
    // before each new one is planted, so it goes only for the sixteenth.
    for (int bomb = 1; bomb < 16; ++bomb) {
        run_frames();
        EXPECT_TRUE(oldest->inuse);
        plant(static_cast<float>(bomb) * 100, bomb % 2 ? fire_lasertripbomb : fire_tripbomb);
    }
    run_frames();
    // Checked by class and not by inuse, since its slot may be taken by something else.
    EXPECT_FALSE(is_class(oldest, "tripbomb"));
    EXPECT_EQ(count("tripbomb"), 15);
}

TEST_F(TripBombs, RideADoorAndLeaveNoBeamBehindWhenTheyAreRemoved)
{
    open_range(R"(
        model 1  400 -64 450  416 64 550
        { classname func_door model *1 angle -1 wait -1 lip 8 targetname gate }
    )");
    GameEntity* bomb = plant();
    run_seconds(1.5F);
    named("gate")->use(named("gate"), gun, gun);
    run_seconds(2);
    // The door is 100 units high with a lip of 8, so it rises by 92 and carries the beam from 500
    // to 592.
    EXPECT_NEAR(find(BEAM)->s.origin.z, 592, 0.2);
    EXPECT_NEAR(find(BEAM)->s.old_origin.z, 592, 0.2);

    G_FreeEdict(find(BEAM));
    run_frames(2);
    // The bomb has made itself a new beam and points to it.
    EXPECT_EQ(bomb->chain, find(BEAM));
    G_FreeEdict(bomb);
    run_frames();
    EXPECT_EQ(count(BEAM), 0);
}

} // namespace
