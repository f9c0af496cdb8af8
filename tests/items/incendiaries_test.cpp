// Flares, napalm, flames and the nuke.
#include "game/core/collision.h"
#include "game/items/projectiles/flare.h"
#include "game/items/projectiles/napalm.h"
#include "game/items/projectiles/nuke.h"
#include "tests/items/firing_range.h"

namespace {

using Incendiaries = FiringRange;

// Fires burning and nuclear projectiles down a range and checks the wounds and the fires they
// leave. Contact is mostly made by calling touch_entity right after firing, so the projectile
// bursts where it was launched and distances are exact. The flames are the exception and fly for
// real. The napalm rocket and the nuke share this shot, though the nuke deals its own 1000 points
// rather than the 100 given here.
constexpr RocketShot ROCKET{.damage = 100, .speed = 650, .radius_damage = 120, .damage_radius = 140};

TEST_F(Incendiaries, AFlareLightsWhatCanBurnAndBouncesOffWhatCannot)
{
    open_range();
    GameEntity* target = dummy(downrange(100));
    target->burn_flags = FIREFLAG_BURNABLE;
    // Being burnable is not enough: immunity to lava also keeps the flare from catching, so it
    // must still exist after the touch.
    target->flags = ENTFLAG_LAVA_IMMUNE;
    fire_flaregun(gun, MUZZLE, AHEAD, 5, 800);
    touch_entity(find("flare"), target);
    ASSERT_EQ(count("flare"), 1);

    target->flags = 0;
    touch_entity(find("flare"), target);
    // Two equal wounds of 5 are the whole tally of both touches.
    EXPECT_EQ(wounds[target], Wounds(2, {5, mod_fire_splash}));
    EXPECT_GT(target->burn_until, level.level_time);
    EXPECT_EQ(count("flare"), 0);
}

TEST_F(Incendiaries, NapalmLeavesACloudThatQuadDamageMakesFourTimesAsFierce)
{
    set("deathmatch", "1");
    open_range();
    GameEntity* ada = join("Ada");
    GameEntity* target = crate(downrange(200));
    fire_flamerocket(ada, MUZZLE, AHEAD, ROCKET);
    touch_entity(find("rocket"), target);
    EXPECT_EQ(wounds[target], (Wounds{{100, mod_rocket}}));
    ASSERT_EQ(count("fire"), 5);
    EXPECT_EQ(find("fire")->pos_start, (Vec3{6, 9, 50}));
    // The first cloud must be gone, or find() and count() below would pick up its fires along with
    // the new ones.
    ASSERT_TRUE(run_until([&] { return !find("fire"); }));

    fire_flamegrenade(ada, MUZZLE, AHEAD, {.damage = 120, .timer = 2, .damage_radius = 160});
    // The quad starts after the grenade has left but before it bursts, so the cloud takes its
    // strength from the owner at the burst. Each part of pos_start is four times the earlier one:
    // 6, 9, 50 become 24, 36, 200.
    ada->client->quadend = static_cast<float>(level.frame_number + 100);
    touch_entity(find("grenade"), target);
    ASSERT_EQ(count("fire"), 5);
    EXPECT_EQ(find("fire")->pos_start, (Vec3{24, 36, 200}));
    EXPECT_EQ(find("fire")->pos_end, (Vec3{24, 16, 100}));
}

TEST_F(Incendiaries, AFlameScorchesWhatItTouchesOrElseDiesDown)
{
    open_range("brush -300 -64 0  -200 64 1000 water");
    const GameEntity* target = dummy(downrange(100));
    // The first flame flies at the target, the second sideways into empty air, and the third
    // starts inside the water, where it goes out with a hiss.
    fire_flame(gun, MUZZLE, AHEAD, 600);
    fire_flame(gun, MUZZLE, {0, 1, 0}, 600);
    fire_flame(gun, downrange(-250), AHEAD, 600);
    // Either of the two sounds may be played, so their counts are added.
    EXPECT_EQ(count_sounds("world/steam1.wav") + count_sounds("world/steam2.wav"), 1);
    run_seconds(1.7F);
    // The flame hurts its target once, for 10 to 15 points, and does not go on burning it.
    ASSERT_EQ(wounds[target].size(), 1U);
    EXPECT_NEAR(wounds[target][0].damage, 12.5, 2.5);
    EXPECT_EQ(count("flame"), 0);
}

TEST_F(Incendiaries, TheNukeDealsAThousandDirectlyAndFiveHundredAround)
{
    open_range();
    GameEntity* target = crate(downrange(600));
    const GameEntity* bystander = crate(downrange(0, 250));
    fire_nuke(gun, MUZZLE, AHEAD, ROCKET);
    touch_entity(find("nuke"), target);
    // The single entry shows that the blast around the nuke spares the one it hit directly.
    EXPECT_EQ(wounds[target], (Wounds{{1000, mod_nuke}}));
    EXPECT_EQ(wounds[bystander], (Wounds{{250, mod_nuke}})); // 500 x (1 - sqrt(250 / 1000))
    // The fireball appears 4 units behind the point of contact, back along the flight.
    EXPECT_EQ(temp_entities(TEMP_NUKE_FIREBALL).at(0).position(2), downrange(-4));
    EXPECT_EQ(count("fire"), 10);
    EXPECT_EQ(count("nuke"), 0);
}

} // namespace
