// The common shots: bullets, rockets, grenades, the rail, the BFG ball and blows, and the litter that shots
// leave.
#include "game/core/collision.h"
#include "game/items/projectiles/bfg_ball.h"
#include "game/items/projectiles/bolt.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/litter.h"
#include "game/items/projectiles/melee.h"
#include "game/items/projectiles/nail.h"
#include "game/items/projectiles/piercing_laser.h"
#include "game/items/projectiles/rail.h"
#include "game/items/projectiles/rocket.h"
#include "tests/items/firing_range.h"

namespace {

using Bullets = FiringRange;
using Litter = FiringRange;
using Missiles = FiringRange;
using Grenades = FiringRange;
using PiercingShots = FiringRange;
using Melee = FiringRange;

// Fires the common shots through their own launch functions and checks whom they hurt, for how
// much, and what they leave behind. A test opens the range before it adds dummies, since that
// starts the map, empties the wounds and makes the gun. It then reads the wounds told to the pain
// callback, the temporary entities sent and the entities still in the world. Bullets, rails and
// blows land within the call, while missiles and grenades mostly need frames, at ten to the
// second.
constexpr BulletShot BULLET{.damage = 7, .means = mod_machinegun};
// A direct hit deals damage; the splash starts from radius_damage and loses half a point per unit
// to the victim's centre. At 61 units that is 120 - 30.5 = 89.5, cut to 89.
constexpr RocketShot ROCKET{.damage = 100, .speed = 650, .radius_damage = 120, .damage_radius = 140};

TEST_F(Bullets, HurtWhatTheyHitAndMarkAWallButNotTheSky)
{
    open_range(std::string(WALL) + "brush -416 -512 0  -400 512 1024 sky");
    const GameEntity* target = dummy(downrange(0, 200));
    fire_shotgun(gun, MUZZLE, {0, 1, 0}, BULLET, 3);
    EXPECT_EQ(wounds[target], Wounds(3, {7, mod_machinegun}));

    fire_bullet(gun, MUZZLE, -AHEAD, BULLET);
    EXPECT_EQ(count("bullethole"), 0);

    // Nothing was cleared since the first shot, so one gunshot effect and one hole also show that
    // neither the dummy nor the sky got a mark.
    fire_bullet(gun, MUZZLE, AHEAD, BULLET);
    ASSERT_EQ(count_temp_entities(TEMP_GUNSHOT), 1);
    ASSERT_EQ(count("bullethole"), 1);
    EXPECT_TRUE(is_near(find("bullethole")->s.origin, downrange(400), 0.1F));
}

TEST_F(Bullets, AreStoppedByAWallBeforeTheMuzzleUnlessATurretFires)
{
    open_range(WALL);
    const GameEntity* target = dummy(downrange(600));
    // The wall fills x 400 to 416, so this muzzle is already past it while the gun is still at 0.
    // What blocks the shot is the path from gun to muzzle.
    fire_bullet(gun, downrange(450), AHEAD, BULLET);
    EXPECT_EQ(wounds[target].size(), 0U);

    // With this flag the gun counts as a turret and that path is not checked, so the same shot
    // reaches the dummy behind the wall.
    gun->flags |= ENTFLAG_TEAM_SLAVE;
    fire_bullet(gun, downrange(450), AHEAD, BULLET);
    EXPECT_EQ(wounds[target].size(), 1U);
}

TEST_F(Bullets, SplashIntoWaterAndBubbleUntilTheyLeaveIt)
{
    open_range(std::string(WALL) + "brush 100 -64 0  200 64 1000 water");
    // The bullet enters the water at x 100, leaves it at 200 and flies on to the wall, so the
    // bubbles must cover only the wet stretch.
    fire_bullet(gun, MUZZLE, AHEAD, BULLET);
    fire_explosive_bullet(gun, MUZZLE, AHEAD, BULLET);
    const auto splashes = temp_entities(TEMP_SPLASH);
    ASSERT_EQ(splashes.size(), 2U);
    EXPECT_EQ(splashes[0].byte(5), SPLASH_BLUE_WATER);
    EXPECT_EQ(splashes[1].byte(5), SPLASH_BROWN_WATER);
    const auto trail = temp_entities(TEMP_BUBBLE_TRAIL).at(0);
    EXPECT_TRUE(is_near(trail.position(2), downrange(100), 0.1F));
    EXPECT_TRUE(is_near(trail.position(3), downrange(200), 0.1F));

    clear_records();
    // A shot that starts under water crosses no surface on its way in: there is no splash, and the
    // bubbles begin at the muzzle.
    fire_bullet(gun, downrange(150), AHEAD, BULLET);
    EXPECT_EQ(count_temp_entities(TEMP_SPLASH), 0);
    EXPECT_EQ(temp_entities(TEMP_BUBBLE_TRAIL).at(0).position(2), downrange(150));
}

TEST_F(Bullets, ThatExplodeDealEightAndTheirOwnDamageAsABlast)
{
    open_range();
    const GameEntity* target = dummy(downrange(200));
    fire_explosive_bullet(gun, MUZZLE, AHEAD, {.damage = 30, .means = mod_explosivemachinegun});
    // The blast is a little over 16 units from the centre.
    EXPECT_EQ(wounds[target], (Wounds{{8, mod_explosivemachinegun}, {21, mod_explosivemachinegun}}));
}

TEST_F(Litter, BeyondItsLimitGoesOldestFirstAndOneAtATime)
{
    open_range(WALL);
    eject_shell(gun, MUZZLE, {});
    const GameEntity* first = find("shelcase");
    // The frame makes the first shell older than the 40 that follow, which are all ejected at one
    // moment.
    run_frames();
    for (int shot = 0; shot < 40; ++shot) {
        eject_shell(gun, MUZZLE, {});
        fire_bullet(gun, MUZZLE, AHEAD, BULLET);
    }
    // The pointer can still be read because a freed slot rests before it is used again; open_range
    // runs two seconds to ensure that.
    EXPECT_FALSE(first->inuse);
    // Shells and holes have limits of their own. Under a shared one, the alternating shots would
    // have left as many of the one as of the other.
    EXPECT_EQ(count("shelcase"), 10);
    EXPECT_EQ(count("bullethole"), 30);

    set("maxbulletholes", "0");
    // Even at a limit of zero a shot does not sweep away the 30 holes at once; it leaves one
    // fewer.
    fire_bullet(gun, MUZZLE, AHEAD, BULLET);
    EXPECT_EQ(count("bullethole"), 29);
}

TEST_F(Litter, FadesUnderTheTimeLimit)
{
    set("tempents_timelimit", "1");
    open_range(WALL);
    eject_shell(gun, MUZZLE, {});
    fire_bullet(gun, MUZZLE, AHEAD, BULLET);
    // The shell is still there after 1.9 seconds and the hole after 3.9; by 6.1 seconds both are
    // gone.
    run_frames(19);
    EXPECT_EQ(count("shelcase"), 1);
    run_frames(20);
    EXPECT_EQ(count("bullethole"), 1);
    run_frames(22);
    EXPECT_EQ(count("shelcase") + count("bullethole"), 0);
}

TEST_F(Litter, InSomethingThatMovesTravelsWithIt)
{
    open_range();
    GameEntity* cart = crate(downrange(200));
    // A bullet marks only what cannot be hurt, so the cart must not take damage if it is to get a
    // hole.
    cart->takes_damage = TAKEDMG_NO;
    cart->movetype = MOVE_NOCLIP;
    fire_bullet(gun, MUZZLE, AHEAD, BULLET);
    // The hole starts on the front face at x 184, and five frames at 100 units a second carry it
    // 50 units sideways.
    cart->velocity = {0, 100, 0};
    run_frames(5);
    EXPECT_TRUE(is_near(find("bullethole")->s.origin, downrange(184, 50), 0.1F));
}

TEST_F(Missiles, HurtByTheirOwnMeans)
{
    open_range();
    const GameEntity* target = dummy(downrange(300));
    // The last argument of fire_blaster chooses between the blaster's means and the
    // hyperblaster's; fire_nail is given its means outright.
    fire_blaster(gun, MUZZLE, {5, 0, 0}, 15, 1000, EFFECT_BLASTER_TRAIL, false);
    run_frames(5);
    fire_blaster(gun, MUZZLE, AHEAD, 20, 1000, EFFECT_LIGHT, true);
    run_frames(5);
    fire_nail(gun, MUZZLE, AHEAD, 18, 1000, mod_supernail);
    run_frames(5);
    EXPECT_EQ(wounds[target], (Wounds{{15, mod_blaster}, {20, mod_hyperblaster}, {18, mod_supernail}}));
    EXPECT_EQ(count("bolt"), 0);
}

TEST_F(Missiles, TouchAtOnceWhatTheMuzzleReachesThrough)
{
    open_range();
    const GameEntity* target = dummy(downrange(30));
    // The dummy spans x 14 to 46 and the muzzle is at 60, beyond it. No frame is run, so the hit
    // has to come from within the launch.
    fire_blaster(gun, downrange(60), AHEAD, 15, 1000, 0, false);
    fire_nail(gun, downrange(60), AHEAD, 9, 1000, mod_nail);
    EXPECT_EQ(wounds[target], (Wounds{{15, mod_blaster}, {9, mod_nail}}));
}

TEST_F(Missiles, ARocketSparesItsVictimTheSplashEvenWhenItsShooterIsGone)
{
    open_range();
    const GameEntity* target = dummy(downrange(300));
    const GameEntity* bystander = dummy(downrange(284, 61));
    fire_rocket(gun, MUZZLE, AHEAD, ROCKET);
    // The rocket needs over 0.4 seconds for the 284 units to the target, so it strikes when its
    // shooter no longer exists.
    G_FreeEdict(gun);
    run_seconds(1);
    EXPECT_EQ(wounds[target], (Wounds{{100, mod_rocket}}));
    EXPECT_EQ(wounds[bystander], (Wounds{{89, mod_r_splash}}));
    const auto explosion = temp_entities(TEMP_ROCKET_EXPLOSION).at(0);
    // The effect is shown 13 units short of the impact, which is 0.02 seconds of flight at speed
    // 650.
    EXPECT_TRUE(is_near(explosion.position(2), downrange(284 - 13), 0.1F));
    EXPECT_EQ(explosion.to, MULTICAST_HEARING);
}

TEST_F(Missiles, AreSwallowedByTheSky)
{
    open_range(SKY);
    fire_rocket(gun, MUZZLE, AHEAD, ROCKET);
    fire_bfg(gun, MUZZLE, AHEAD, 500, 400, 1000);
    fire_blaster(gun, MUZZLE, AHEAD, 15, 1000, 0, false);
    fire_grenade(gun, MUZZLE, AHEAD, {.damage = 120, .speed = 600, .timer = 2.5F, .damage_radius = 160});
    // The slowest, the BFG ball, needs a second to reach the sky. The grenade's timer of 2.5
    // seconds has not run out, so only the sky can have removed it.
    run_seconds(1.5F);
    EXPECT_EQ(count("rocket") + count("bfg blast") + count("bolt") + count("grenade"), 0);
    EXPECT_TRUE(messages(MSG_TEMP_ENTITY).empty());
}

TEST_F(Missiles, ARocketLivesWholeSecondsAndOneWithoutSpeedGoesAtOnce)
{
    open_range();
    // The speed is left at zero here, and the rocket's lifetime depends on its speed.
    fire_rocket(gun, MUZZLE, AHEAD, {.damage = 100});
    run_frames();
    EXPECT_EQ(count("rocket"), 0);
    fire_rocket(gun, MUZZLE, AHEAD, ROCKET);
    EXPECT_FLOAT_EQ(find("rocket")->think_time, level.level_time + 12);
}

// The dodge callback is a plain function and cannot capture anything, so it notes its calls here.
// The list outlives a test and has to be cleared by its user.
std::vector<float> warnings;

void note_warning(GameEntity*, GameEntity*, float eta, const TraceResult&)
{
    warnings.push_back(eta);
}

TEST_F(Missiles, WarnAMonsterThatFacesThemButRarelyAtTheEasySkill)
{
    open_range();
    warnings.clear();
    GameEntity* target = dummy(downrange(432));
    target->monster.dodge = saved<note_warning>;
    // The dummy looks along +x, away from the gun, and so is not warned. Once it is turned round,
    // a shot without speed must not warn it either.
    check_dodge(gun, MUZZLE, AHEAD, 800);
    target->s.angles[YAW] = 180;
    check_dodge(gun, MUZZLE, AHEAD, 0);
    EXPECT_TRUE(warnings.empty());

    check_dodge(gun, MUZZLE, AHEAD, 800);
    ASSERT_EQ(warnings.size(), 1U);
    // The front face is 416 units away; less the dummy's half width of 16 that leaves 400, or 0.5
    // seconds at speed 800.
    EXPECT_NEAR(warnings[0], 0.5, 0.001);

    set("skill", "0");
    for (int shot = 0; shot < 1000; ++shot)
        check_dodge(gun, MUZZLE, AHEAD, 800);
    // About one shot in four gives a warning. The deviation to expect is near 14, so a margin of
    // 80 hardly ever fails by chance.
    EXPECT_NEAR(warnings.size(), 250, 80);
}

TEST_F(Grenades, BounceUntilTheirTimerAndThenExplodeOnTheGround)
{
    open_range();
    fire_grenade(gun, {0, 0, 10}, AHEAD, {.damage = 120, .speed = 0, .timer = 2.5F, .damage_radius = 160});
    run_frames(24);
    EXPECT_GE(count_sounds("weapons/grenlb1b.wav"), 1);
    ASSERT_EQ(count("grenade"), 1);
    // The dummy is added one frame before the timer ends, when the grenade's resting place is
    // known. At 41 units it takes 120 - 20.5, cut to 99.
    const GameEntity* bystander = dummy(find("grenade")->s.origin + Vec3{0, 0, 41});
    run_frames();
    EXPECT_EQ(wounds[bystander], (Wounds{{99, mod_g_splash}}));
    EXPECT_EQ(count_temp_entities(TEMP_GRENADE_EXPLOSION), 1);
}

TEST_F(Grenades, HeldTooLongGoOffAtOnce)
{
    open_range();
    const GameEntity* bystander = dummy(downrange(50));
    // A timer of zero sets the grenade off inside the call, and the held flag gives the wound its
    // means: 125 - 50 / 2 = 100.
    fire_grenade2(gun, MUZZLE, AHEAD, {.damage = 125, .timer = 0, .damage_radius = 165}, true);
    EXPECT_EQ(wounds[bystander], (Wounds{{100, mod_held_grenade}}));
    EXPECT_EQ(count("hgrenade"), 0);
}

TEST_F(Grenades, HitDirectlyForLessWithDistanceButNeverHeal)
{
    open_range();
    GameEntity* target = dummy(downrange(41));
    fire_grenade2(gun, MUZZLE, AHEAD, {.damage = 125, .timer = 2, .damage_radius = 165}, false);
    touch_entity(find("hgrenade"), target);
    fire_grenade3(gun, MUZZLE, AHEAD, {.damage = 10, .timer = 2, .damage_radius = 165});
    // At 41 units 10 points would become 10 - 20.5, a negative hit. It must neither wound nor add
    // health, which is why the health is checked as well.
    touch_entity(find("dimpact"), target);
    EXPECT_EQ(wounds[target], (Wounds{{104, mod_handgrenade}}));
    EXPECT_EQ(target->health, 100000 - 104);
}

TEST_F(PiercingShots, TheRailPassesBodiesAndSlimeAndStopsAtAWall)
{
    open_range(std::string(WALL) + "brush 130 -64 0  160 64 1000 slime");
    const GameEntity* targets[] = {dummy(downrange(100)), crate(downrange(200)), dummy(downrange(300))};
    const GameEntity* sheltered = dummy(downrange(500));
    // A rail without a shooter must harm nobody: each target ends up with one wound, not two.
    fire_rail(nullptr, MUZZLE, AHEAD, 100, 200);
    fire_rail(gun, MUZZLE, AHEAD, 100, 200);
    for (const GameEntity* target : targets)
        EXPECT_EQ(wounds[target], (Wounds{{100, mod_railgun}}));
    EXPECT_TRUE(wounds[sheltered].empty());
    ASSERT_EQ(count_temp_entities(TEMP_RAIL_TRAIL), 4);
    EXPECT_TRUE(is_near(temp_entities(TEMP_RAIL_TRAIL)[3].position(3), downrange(400), 0.1F));
}

TEST_F(PiercingShots, EndAfterAFixedNumberOfVictims)
{
    open_range();
    for (int victim = 0; victim < MAX_PIERCED + 10; ++victim) {
        GameEntity* thin = dummy({});
        // A full cube is 32 units deep and would overlap its neighbours at a spacing of 20; at 8
        // units deep they stand apart.
        thin->mins.x = -4;
        thin->maxs.x = 4;
        place(thin, downrange(50 + 20 * static_cast<float>(victim)));
    }
    fire_rail(gun, MUZZLE, AHEAD, 1, 0);
    // The map has one entry per victim. Looking up an unhurt entity with [] would add an entry
    // too, so none is looked up before the count.
    EXPECT_EQ(wounds.size(), std::size_t{MAX_PIERCED});
    wounds.clear();
    burn_through({.source = gun, .start = MUZZLE, .dir = AHEAD, .damage = 1});
    EXPECT_EQ(wounds.size(), std::size_t{MAX_PIERCED});
}

TEST_F(PiercingShots, TheBfgBallBurnsWhatItPassesAndThenFlashes)
{
    open_range(WALL);
    const GameEntity* passed = dummy(downrange(100, 100));
    const GameEntity* ignored = crate(downrange(100, -100));
    const GameEntity* far = dummy(downrange(360, 300)); // the ball comes to rest 40 units before the wall
    fire_bfg(gun, MUZZLE, AHEAD, 500, 400, 1000);
    // The ball burns once a frame, and only the dummy: the crate is just as near but does not
    // count as a monster.
    run_frames(3);
    EXPECT_EQ(wounds[passed], Wounds(3, {10, mod_bfg_laser}));
    EXPECT_TRUE(wounds[ignored].empty());

    run_seconds(2);
    // The dummy is 300 units from the resting ball, 0.3 of the radius of 1000. It has no laser
    // wounds, as the ball never came closer than that.
    EXPECT_EQ(wounds[far], (Wounds{{226, mod_bfg_effect}})); // 500 x (1 - sqrt(0.3))
    EXPECT_EQ(count_temp_entities(TEMP_BFG_BIG_EXPLOSION), 1);
    EXPECT_EQ(count("bfg blast"), 0);
}

TEST_F(Melee, ReachesAnEnemyInRangeAndThrowsItBack)
{
    open_range();
    // The gun has no enemy yet, and without one a blow fails.
    EXPECT_FALSE(fire_hit(gun, {80, 0, 0}, 15, 400));
    gun->mins = {-16, -16, -16};
    gun->maxs = {16, 16, 16};
    GameEntity* enemy = gun->enemy = dummy(downrange(70));
    // Reach is measured from centre to centre: 70 units is too far for 60 but within 80.
    EXPECT_FALSE(fire_hit(gun, {60, 0, 0}, 15, 400));
    EXPECT_TRUE(fire_hit(gun, {80, 0, 0}, 15, 400));
    EXPECT_EQ(wounds[enemy], (Wounds{{15, mod_hit}}));
    EXPECT_TRUE(is_near(enemy->velocity, {400, 0, 0}));

    // The crate fits between the two and takes the blow in the enemy's place. It is hurt, yet the
    // call reports a miss.
    const GameEntity* shield = crate(downrange(35));
    EXPECT_FALSE(fire_hit(gun, {80, 0, 0}, 15, 400));
    EXPECT_EQ(wounds[shield].size(), 1U);
    EXPECT_EQ(wounds[enemy].size(), 1U);
}

} // namespace
