// Turrets that a player or a driver mounts and fires.
#include "tests/world/map_scene.h"

namespace {

// The turret stands at (500, 0) and points along +x. Its base is the team's master.
struct Turrets : MapScene {
    static constexpr Vec3 BEHIND_IT{468, 0, STANDING_Z};
    static constexpr const char* DRIVER =
        R"({ classname turret_driver origin "460 0 30" target gun targetname crew })";
    GameEntity* breach = nullptr;

    // Starts a fresh level, so breach is looked up anew each time. The base's keys choose the
    // weapon and its damage, the breach's keys its limits, speed and crushing damage. Model 3, a
    // wall beside the barrel, is there only when the rest has a func_wall that uses it.
    void start_turret(const std::string& base_keys = "", const std::string& breach_keys = "",
                      const std::string& rest = "")
    {
        start(R"(
            model 1  -8 -8 -40  8 8 -12
            model 2  -8 -4 -4   40 4 4
            model 3  400 43 0   600 60 100
            { classname info_notnull targetname muzzle origin "560 0 40" }
            { classname turret_base model *1 origin "500 0 40" team t )" +
              base_keys + R"( }
            { classname turret_breach model *2 origin "500 0 40" team t target muzzle targetname gun )" +
              breach_keys + " } " + rest);
        breach = named("gun");
    }

    // The check of the owner makes each call a test in itself: it fails if somebody else still
    // holds the turret.
    GameEntity* mount(const char* name = "Ada")
    {
        GameEntity* player = join_at(name, BEHIND_IT);
        run_frames(2);
        EXPECT_EQ(breach->owner, player);
        return player;
    }
};

TEST_F(Turrets, AreMountedFiredAndLeftByAPlayer)
{
    set("deathmatch", "1");
    start_turret();
    GameEntity* ada = mount();
    GameEntity* bob = join_at("Bob", {900, 0, STANDING_Z});
    EXPECT_EQ(last_centered(ada), "Turret mounted\n\nPress FIRE to fire, JUMP to abandon");
    EXPECT_TRUE(is_near(ada->s.origin, {460, 0, 40}));
    EXPECT_EQ(ada->client->ps.gunindex, 0);

    hold_attack(ada);
    run_frames();
    EXPECT_TRUE(is_near(find("rocket")->velocity, {800, 0, 0}));
    // With the frame before, these 25 hold shots at about 0, 1 and 2 seconds, hence 3 rockets. Bob
    // stands in the line of fire, and his death counts for the rider.
    run_frames(24);
    EXPECT_EQ(count_sounds("weapons/rocklf1a.wav"), 3);
    EXPECT_LE(bob->health, 0);
    EXPECT_EQ(ada->client->resp.fragscore, 1);

    hold_attack(ada, false);
    controls(ada).upmove = 200;
    run_frames();
    EXPECT_TRUE(is_near(ada->velocity, {-300, 0, 150}));
    controls(ada).upmove = 0;
    run_seconds(1);
    EXPECT_EQ(breach->owner, nullptr);
    EXPECT_EQ(ada->movetype, MOVE_WALK);
    EXPECT_NE(ada->client->ps.gunindex, 0);
}

TEST_F(Turrets, FollowTheRidersViewAtTheirSpeedWithinTheirLimits)
{
    start_turret("", "maxyaw 60 minpitch -10 maxpitch 20");
    GameEntity* ada = mount();
    face(ada, {-50, 100, 0});
    run_frames(5);
    EXPECT_TRUE(is_near(breach->s.angles, {-15, 15, 0}));
    run_seconds(2);
    // Pitch grows downwards in the angles, so maxpitch 20 comes as -20 and minpitch -10 as 10. A
    // view of (-50, 100) thus ends at (-20, 60), and the base follows in yaw alone. No minyaw is
    // given, which makes 0 the least yaw: the later view of -40 ends there.
    EXPECT_TRUE(is_near(breach->s.angles, {-20, 60, 0}));
    EXPECT_TRUE(is_near(find("turret_base")->s.angles, {0, 60, 0}));

    face(ada, {50, -40, 0});
    run_seconds(2);
    EXPECT_TRUE(is_near(breach->s.angles, {10, 0, 0}));
}

TEST_F(Turrets, FireTheWeaponThatTheirMasterChooses)
{
    set("deathmatch", "1");
    const std::pair<std::string, const char*> weapons[] = {
        {"1", "weapons/machgf1b.wav"},
        {"2", "weapons/railgf1a.wav"},
        {"3", "weapons/plasma.wav"},
        {"4", "tank/tnkatck3.wav"},
        {"5", nullptr},
        {"-1", nullptr},
    };
    // Counts 5 and -1 choose no weapon, so Bob keeps his 100 health. With the others one tap may
    // cost him 40 at most, twice the 20 that the base's health key sets as damage.
    for (const auto& [count, sound] : weapons) {
        SCOPED_TRACE(count);
        start_turret("health 20 count " + count);
        GameEntity* ada = mount();
        GameEntity* bob = join_at("Bob", {660, 0, STANDING_Z});
        tap_attack(ada);
        run_frames(5);
        EXPECT_EQ(bob->health < 100, sound != nullptr);
        EXPECT_GE(bob->health, 60);
        if (sound) {
            EXPECT_TRUE(is_near(sounds(sound).at(0).origin, {560, 0, 40}));
        }
    }
}

TEST_F(Turrets, CrushWhomTheBarrelPinsAgainstAWall)
{
    set("deathmatch", "1");
    start_turret("", "dmg 7", "{ classname func_wall model *3 }");
    GameEntity* ada = mount();
    // A player is 32 wide, so Bob fills y 10 to 42, one unit short of the wall at 43, and the
    // barrel sweeps into him on its way to 90 degrees. The wait ends at his first loss of health,
    // hence a single blow of 7.
    GameEntity* bob = join_at("Bob", {530, 26, STANDING_Z});
    face(ada, {0, 90, 0});
    ASSERT_TRUE(run_until([&] { return bob->health < 100; }));
    EXPECT_EQ(bob->health, 93);
}

TEST_F(Turrets, AreFreeAgainWhenTheRiderLeavesTheGameOrDies)
{
    set("deathmatch", "1");
    start_turret();
    leave(mount());
    run_frames();
    EXPECT_EQ(breach->owner, nullptr);

    hit(mount("Bob"), 101);
    run_frames(3);
    EXPECT_EQ(breach->owner, nullptr);
}

TEST_F(Turrets, LetTheRiderGoWhenTheyAreRemoved)
{
    start_turret("", "", "{ classname trigger_relay targetname scrap killtarget gun }");
    GameEntity* ada = mount();
    trigger("scrap");
    run_seconds(1);
    // The breach is removed by now, so only the rider is looked at, not the stale pointer.
    EXPECT_EQ(ada->client->turretstate, TURRET_NONE);
    EXPECT_EQ(ada->movetype, MOVE_WALK);
    EXPECT_NE(ada->client->ps.gunindex, 0);
}

TEST_F(Turrets, AreAimedAndFiredByADriverWhoTurnsWithThem)
{
    start_turret("count 2 health 10", "", DRIVER);
    GameEntity* ada = join_at("Ada", {800, 300, STANDING_Z});
    ada->flags |= ENTFLAG_NO_KNOCKBACK;
    run_frames(35);
    // Ada is 300 away along both x and y, hence 45 degrees, and without knockback the shots don't
    // move her. The driver keeps 40 from the axis: 500 - 40 * cos 45 is 471.7, and -40 * sin 45 is
    // -28.3.
    EXPECT_NEAR(breach->s.angles[YAW], 45, 1);
    EXPECT_TRUE(is_near(named("crew")->s.origin, {471.7F, -28.3F, 30}, 1.5F));
    EXPECT_EQ(count_sounds("weapons/railgf1a.wav"), 4);
    EXPECT_EQ(ada->health, 70);
}

TEST_F(Turrets, CanBeTakenOverOnceTheDriverIsKilledOrRemoved)
{
    for (const bool is_killed : {true, false}) {
        start_turret("", "",
                     DRIVER + std::string(" { classname trigger_relay targetname sack killtarget crew }"));
        EXPECT_EQ(breach->owner, named("crew"));
        if (is_killed)
            hit(named("crew"), 100);
        else
            trigger("sack");
        run_frames();
        EXPECT_EQ(count("gib") > 0, is_killed);
        EXPECT_EQ(level.monsters_killed, is_killed);
        // The driver had joined the turret's team, so it has to be off the chain and the owner
        // cleared, whether it was killed or just removed, before a player can mount.
        EXPECT_EQ(breach->teamchain, nullptr);
        EXPECT_EQ(find("turret_base")->owner, nullptr);
        mount();
    }
}

// Its driver has only the stand of a monster's callbacks, and plays no animation of its own.
TEST_F(Turrets, KeepTheirDriverThroughASave)
{
    enable_saves();
    start_turret("count 2 health 10", "", DRIVER);
    GameEntity* ada = join_at("Ada", {800, 300, STANDING_Z});
    ada->flags |= ENTFLAG_NO_KNOCKBACK;
    run_frames(5);
    ASSERT_NE(named("crew")->monster.currentmove, nullptr);

    ASSERT_EQ(fatal_error([&] { execute("save a; load a"); }), "");
    // Looked up by name, as breach was found before the load.
    EXPECT_EQ(named("gun")->owner, named("crew"));
    clear_records();
    run_frames(30);
    EXPECT_GT(count_sounds("weapons/railgf1a.wav"), 0); // it fires on after the load
}

TEST_F(Turrets, AreTurnedOnWhoeverWoundsTheirDriver)
{
    start_turret("count 5", "speed 200", DRIVER);
    GameEntity* ada = join_at("Ada", {-300, 0, STANDING_Z});
    run_seconds(1);
    EXPECT_EQ(breach->s.angles[YAW], 0);
    hit(named("crew"), 10, ada);
    // At 200 degrees a second, 8 frames turn the breach by up to 160, enough to pass 90 on its way
    // to Ada behind it. It may go round either way, hence the absolute value.
    run_frames(8);
    EXPECT_EQ(named("crew")->enemy, ada);
    EXPECT_GT(std::abs(breach->s.angles[YAW]), 90);
}

} // namespace
