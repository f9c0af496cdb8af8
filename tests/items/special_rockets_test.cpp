// Perforators, homing rockets and guided missiles.
#include "game/items/projectiles/flare.h"
#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/perforator.h"
#include "game/items/projectiles/rocket.h"
#include "game/player/respawn.h"
#include "tests/items/firing_range.h"

#include <algorithm>

namespace {

using Perforators = FiringRange;
using HomingRockets = FiringRange;

// Rockets are fired at dummies, crates, flares and players, and judged by wounds, effects and what
// is left of them. A perforator clings to its victim and must let go when that is removed or
// starts a new life. A guided missile ties up its pilot's view, gun and body, so launch checks
// that they were taken and expect_view_back that each is returned, whatever ended the missile.
constexpr RocketShot ROCKET{.damage = 100, .speed = 650, .radius_damage = 120, .damage_radius = 140};

TEST_F(Perforators, DrillIntoFleshForTwoSecondsAndThenExplode)
{
    open_range();
    const GameEntity* target = dummy(downrange(70));
    fire_perforator(gun, MUZZLE, AHEAD, ROCKET);
    run_seconds(3);
    const Wounds& taken = wounds[target];
    EXPECT_EQ(taken.at(0), (Wound{10, mod_perforator}));
    // One point a frame for two seconds, give or take a frame.
    EXPECT_NEAR(std::ranges::count(taken, Wound{1, mod_perforator}), 20, 1);
    // 100 - 9 / 2 = 95 in whole points: the blast starts from 100 and not from the shot's radius
    // damage of 120.
    EXPECT_EQ(taken.back(), (Wound{95, mod_perforator_splash})); // it sits 9 units past the centre
    EXPECT_EQ(count_sounds("smack.wav"), 10);
    EXPECT_EQ(count("perforator"), 0);
}

TEST_F(Perforators, ExplodeAtOnceOnACrateAndWhenTheirVictimIsRemoved)
{
    open_range();
    const GameEntity* box = crate(downrange(-70));
    GameEntity* target = dummy(downrange(70));
    fire_perforator(gun, MUZZLE, -AHEAD, ROCKET);
    run_frames();
    EXPECT_EQ(wounds[box], (Wounds{{91, mod_perforator_splash}}));

    fire_perforator(gun, MUZZLE, AHEAD, ROCKET);
    // Two frames let it reach the target and dig in, so the blast that follows comes from the loss
    // of its victim.
    run_frames(2);
    G_FreeEdict(target);
    run_frames();
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 2);
}

TEST_F(Perforators, DoNotFollowTheirVictimIntoItsNextLife)
{
    set("deathmatch", "1");
    open_range();
    GameEntity* ada = join("Ada");
    GameEntity* bob = join_at("Bob", {70, 0, STANDING_Z});
    fire_perforator(ada, ada->s.origin, AHEAD, ROCKET);
    run_frames(2);
    EXPECT_EQ(bob->health, 100 - 10 - 3);

    // Bob has 87 points left, so this kills him. He comes back as the same entity, and a
    // perforator that went by the pointer alone would drill on.
    T_Damage(bob, {.damage = 90});
    respawn(bob);
    run_seconds(3);
    EXPECT_EQ(bob->health, 100);
    EXPECT_EQ(count("perforator"), 0);
}

TEST_F(HomingRockets, TurnTowardsAFlareEvenADousedOne)
{
    open_range("brush 500 100 0  700 300 64 water");
    fire_flaregun(gun, {600, 200, 10}, DOWN, 5, 0);
    run_frames(5);
    // The water has put the flare out, yet the rocket must still seek it.
    EXPECT_EQ(find("flare")->s.effects, 0U);
    fire_homing(join("Ada"), {0, 0, 100}, AHEAD, ROCKET);
    run_frames(3);
    // It was fired along x, so any speed along y is due to the flare, which lies at y = 200.
    EXPECT_GT(find("homing")->velocity.y, 100);
    run_seconds(14.5F);
    EXPECT_EQ(count("flare"), 0);
}

class GuidedMissiles : public FiringRange {
public:
    GameEntity* ada = nullptr;

    void launch(std::string_view map = "")
    {
        set("deathmatch", "1");
        open_range(map);
        ada = join("Ada");
        run_frames();
        fire_guidedrocket(ada, {20, 0, 46}, AHEAD, {.damage = 1, .speed = 400});
        ASSERT_NE(ada->client->chasecambody, nullptr);
        EXPECT_EQ(ada->client->ps.gunindex, 0);
    }

    // Needs launch to have run, and the pilot to be alive, since it expects a gun in her hands.
    void expect_view_back()
    {
        EXPECT_EQ(count("rocket"), 0);
        EXPECT_EQ(ada->client->guidedmissile, nullptr);
        EXPECT_FALSE(exists(ada->client->chasecambody));
        EXPECT_NE(ada->client->ps.gunindex, 0);
        EXPECT_FALSE(ada->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);
        EXPECT_EQ(ada->s.modelindex, MODELINDEX_PLAYER);
    }
};

TEST_F(GuidedMissiles, FollowTheViewAndAlwaysBlastForAHundred)
{
    launch("brush -512 400 0  512 416 1024");
    // Ada turns towards the wall at y = 400, and the missile has to follow from its course along
    // x.
    face(ada, {0, 90, 0});
    run_frames(3);
    const GameEntity* bystander = crate({find("rocket")->s.origin.x + 61, 380, 46});
    run_seconds(1.5F);
    // 100 - 64.2 / 2 = 67 in whole points, although the missile was fired with a damage of 1.
    EXPECT_EQ(wounds[bystander], (Wounds{{67, mod_guidedrockets}})); // 64.2 units off
    expect_view_back();
}

TEST_F(GuidedMissiles, GiveTheViewBackHoweverTheyEnd)
{
    launch(SKY);
    run_seconds(1.5F);
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 0);
    expect_view_back();

    launch();
    G_FreeEdict(find("rocket"));
    // No frame has run since: freeing the missile is enough to return the view.
    expect_view_back();

    // Before the double has taken on the player's looks.
    launch();
    GameEntity* missile = find("rocket");
    GuidedRocket_Think(missile);
    missile->think(missile);
    expect_view_back();
}

TEST_F(GuidedMissiles, ExplodeAFrameAfterTheirPilotDies)
{
    launch();
    run_frames(5);
    T_Damage(ada, {.damage = 110});
    run_frames();
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
    EXPECT_EQ(ada->client->guidedmissile, nullptr);
    // The dead hold no gun, which is why expect_view_back does not fit here.
    EXPECT_EQ(ada->client->ps.gunindex, 0);
}

} // namespace
