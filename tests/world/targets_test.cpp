// The entities that a map fires: speakers, explosions, splashes, blasters, secrets, goals, spawners,
// earthquakes, level changes, lasers and lights.
#include "tests/world/map_scene.h"

namespace {

using Targets = MapScene;
using Exits = MapScene;
using Lasers = MapScene;
using Lights = MapScene;

// The first speaker's name has no ending, so ".wav" is added. Attenuation -1 stands for 0, which
// means no fading with distance.
TEST_F(Targets, SpeakersPlayOnceOrSwitchTheirLoop)
{
    start(R"(
        { classname target_speaker targetname all noise world/alarm attenuation -1 spawnflags 4 }
        { classname target_speaker targetname all noise world/hum.wav spawnflags 2 }
    )");
    trigger("all");
    const auto alarms = sounds("world/alarm.wav");
    ASSERT_EQ(alarms.size(), 1U);
    // 18 is the voice channel, 2, plus 16 for reliable, which comes from spawnflag 4.
    EXPECT_EQ(alarms[0].channel, 18);
    EXPECT_EQ(alarms[0].attenuation, 0);
    EXPECT_EQ(alarms[0].volume, 1);

    // Spawnflag 2 makes a loop that is silent at first. One use turns it on, the next one off.
    const GameEntity* loop = find_all("target_speaker")[1];
    EXPECT_EQ(sound_name(loop->s.sound), "world/hum.wav");
    trigger("all");
    EXPECT_EQ(loop->s.sound, 0);
}

// A sound's name has room for 63 characters. The console tells of a name cut as ".wav" is added to it.
TEST_F(Targets, ASpeakersNameIsCutToItsRoom)
{
    // With the added ending the first name has 64 characters, one too many, and loses its last
    // letter. The second has its own ending and 70 characters, of which the first 63 are all "w".
    const std::string sixty(60, 'n');
    const std::string seventy = std::string(66, 'w') + ".wav";
    start("{ classname target_speaker noise " + sixty + " }\n{ classname target_speaker noise " + seventy +
          " }");
    const std::vector<GameEntity*> speakers = find_all("target_speaker");
    EXPECT_EQ(sound_name(speakers.at(0)->noise_sound), sixty + ".wa");
    EXPECT_EQ(sound_name(speakers.at(1)->noise_sound), std::string(63, 'w'));
    // The count of 64 leaves no room for the closing zero in a buffer of 64. The longer name is
    // cut without a word.
    EXPECT_TRUE(contains(console(), "Com_sprintf: overflow of 64 in 64\n"));
    EXPECT_FALSE(contains(console(), "overflow of 70"));
}

// The blast is at the height of her middle and 60 away. Half of that distance is taken off the
// damage, 50 - 30 = 20, which leaves 80.
TEST_F(Targets, AnExplosionServesItsDelayOnlyOnce)
{
    start_with_witness(
        R"({ classname target_explosion targetname boom origin "60 0 28" dmg 50 delay 1 target witness })");
    GameEntity* ada = join("Ada");
    trigger("boom");
    // At 10 frames a second a delay of 1 is over with the tenth frame, so nothing has happened
    // after nine.
    run_frames(9);
    EXPECT_EQ(ada->health, 100);
    run_frames();
    EXPECT_NEAR(ada->health, 80, 1);
    // The target is fired together with the blast and does not wait for the delay again. The delay
    // itself must be kept for the next use.
    EXPECT_EQ(witnessed(), 1);
    EXPECT_EQ(named("boom")->delay, 1);
}

TEST_F(Targets, SplashesAndBlastersHurt)
{
    start(R"(
        { classname target_splash targetname splash origin "0 40 28" angle -1 sounds 4 dmg 30 }
        { classname target_blaster targetname gun origin "-300 0 24" }
    )");
    GameEntity* ada = join("Ada");
    // The bolt flies along x from -300 and takes 15. It needs time to arrive, whereas the splash
    // hurts at once.
    trigger("gun");
    run_seconds(1);
    EXPECT_EQ(ada->health, 85);
    trigger("splash");
    EXPECT_LT(ada->health, 85);
    EXPECT_EQ(temp_entities(TEMP_SPLASH).at(0).byte(2), 32);
    EXPECT_EQ(temp_entities(TEMP_SPLASH).at(0).byte(5), SPLASH_SLIME);
}

TEST_F(Targets, SecretsAndGoalsCountOnceEvenInACircle)
{
    start(R"(
        { classname worldspawn sounds 7 }
        { classname target_secret targetname found target back }
        { classname trigger_relay targetname back target found }
        { classname target_goal targetname first }
        { classname target_goal targetname last }
        { classname target_help targetname last message "Go home" spawnflags 1 }
    )");
    // The secret fires the relay, which uses the secret again while it is still at work. It must
    // count once, and the circle must end.
    trigger("found");
    trigger("first");
    EXPECT_EQ(level.secrets_found, 1);
    EXPECT_EQ(level.secrets_total, 1);
    // One of the two goals is still open, so the music of the level plays on. The last goal
    // switches the track to 0.
    EXPECT_EQ(config_string(CONFIG_CD_TRACK), "7");
    trigger("last");
    EXPECT_EQ(level.goals_found, 2);
    EXPECT_EQ(config_string(CONFIG_CD_TRACK), "0");
    EXPECT_STREQ(game.help_text1, "Go home");
}

TEST_F(Targets, ASpawnerLaunchesItsEntityUnlessThatWasRefused)
{
    start(R"(
        { classname target_spawner targetname arm target misc_gib_arm origin "300 0 50" angle 90 speed 80 }
        { classname target_spawner targetname nothing target info_null origin "0 0 24" }
    )");
    trigger("arm");
    EXPECT_TRUE(is_near(find("misc_gib_arm")->velocity, {0, 80, 0}));
    GameEntity* ada = join("Ada");
    // An info_null removes itself as it spawns. The spawner must notice that and stop, before it
    // clears the spot where Ada stands.
    trigger("nothing");
    EXPECT_EQ(ada->health, 100);
}

TEST_F(Targets, AnEarthquakeThrowsPlayersByTheirMassForItsTime)
{
    start("{ classname target_earthquake targetname quake count 1 }");
    GameEntity* ada = join("Ada");
    // She has to stand on the ground first, since the quake throws only those who do.
    run_frames(2);
    trigger("quake");
    run_frames();
    EXPECT_EQ(ada->velocity.z, 100);
    // A count of 1 is one second of quake, with two sounds. The rest of the time lets her land and
    // come to rest.
    run_seconds(3);
    EXPECT_EQ(count_sounds("world/quake.wav"), 2);
    EXPECT_TRUE(is_near(ada->velocity, {}));
}

// The trigger sets 13, which is 8 + 4 + 1. A target needs all of its own flags: 5 is 4 + 1 and is
// met, 3 is 2 + 1 and lacks the 2. So one of the two fires the witness.
TEST_F(Exits, LeadToTheNextMapWhereTheFlagsOfThisOneHold)
{
    add_map("next", std::string(WITNESS) + R"(
        { classname target_crosslevel_target spawnflags 5 target witness }
        { classname target_crosslevel_target spawnflags 3 target witness }
    )");
    start(R"(
        model 1  200 -64 0  216 64 108
        { classname trigger_once model *1 target exit }
        { classname target_crosslevel_trigger targetname exit spawnflags 13 }
        { classname target_changelevel targetname exit map next }
    )");
    controls(join("Ada")).forwardmove = 400;
    ASSERT_TRUE(run_until([&] { return map_name() == "next"; }));
    // The targets check the flags a while after the map has begun, not as they spawn.
    run_seconds(3);
    EXPECT_EQ(witnessed(), 1);
}

TEST_F(Exits, ToANewUnitClearTheFlagsButNotForTheDead)
{
    start("{ classname target_changelevel targetname exit map *next }");
    GameEntity* ada = join("Ada");
    // 0x181 has flags in the low eight bits, which belong to the unit, and one above them. The
    // star before the map's name begins a new unit and clears the low ones, which leaves 0x100.
    game.cross_level_flags = 0x181;
    ada->health = 0;
    trigger("exit", ada);
    // A dead player cannot end the level, so the same use counts only once she has health again.
    EXPECT_EQ(level.intermission_start, 0);
    ada->health = 1;
    trigger("exit", ada);
    EXPECT_EQ(game.cross_level_flags, 0x100U);
}

// Bit 4096 of dmflags allows leaving. Without it the exit kills whoever uses it and the level goes
// on.
TEST_F(Exits, KillInDeathmatchUnlessLeavingIsAllowed)
{
    set("deathmatch", "1");
    start("{ classname target_changelevel targetname exit map next }");
    GameEntity* ada = join("Ada");
    GameEntity* bob = join("Bob");
    trigger("exit", ada);
    EXPECT_LE(ada->health, 0);
    EXPECT_EQ(level.intermission_start, 0);

    set("dmflags", "4096");
    trigger("exit", bob);
    EXPECT_TRUE(contains(broadcasts(), "Bob exited the level.\n"));
    EXPECT_NE(level.intermission_start, 0);
}

// Spawnflags 68 are 4 for green and 64 for a thick beam, which has a width of 16. The beam passes
// through Ada and Bob and ends at the wall at y -2048.
TEST_F(Lasers, BurnThroughPlayersAndSparkOnceOnTheWall)
{
    set("deathmatch", "1");
    start(R"({ classname target_laser targetname beam origin "0 -400 24" angle 270 dmg 2 spawnflags 68 })");
    GameEntity* ada = join_at("Ada", {0, -600, STANDING_Z});
    GameEntity* bob = join_at("Bob", {0, -800, STANDING_Z});
    const GameEntity* beam = named("beam");
    run_seconds(1);

    trigger("beam");
    run_frames(2);
    EXPECT_TRUE(is_near(beam->s.old_origin, {0, -2048, 24}, 0.1F));
    // The second use turns the beam off, so the two frames after it hurt no one. The use and the
    // two frames before it took 2 each time: 100 - 3 * 2 = 94.
    trigger("beam");
    run_frames(2);
    EXPECT_EQ(ada->health, 94);
    EXPECT_EQ(bob->health, 94);
    EXPECT_EQ(beam->s.skinnum, BEAM_GREEN);
    EXPECT_EQ(beam->s.frame, 16);
    // Sparks are sent when the beam is switched on, not with each frame that it burns.
    ASSERT_EQ(count_temp_entities(TEMP_LASER_SPARKS), 1);
    EXPECT_EQ(temp_entities(TEMP_LASER_SPARKS)[0].byte(2), 8);
}

// Two bodies fill the same place. The beam goes on from each body that it meets, so its search
// must not bounce between them for ever. Their high health keeps them whole meanwhile.
TEST_F(Lasers, FollowTheirTargetAndEndAmongOverlappingBodies)
{
    start(R"(
        { classname target_laser target mark origin "1000 500 8" spawnflags 1 }
        { classname info_notnull targetname mark origin "1100 500 8" }
        { classname misc_deadsoldier origin "1200 500 0" health 100000 }
        { classname misc_deadsoldier origin "1200 500 0" health 100000 }
    )");
    run_seconds(1);
    EXPECT_LT(find("misc_deadsoldier")->health, 100000);
    // The mark moves from straight along x to straight along y, and one frame later the beam must
    // end at the wall in that direction.
    place(named("mark"), {1000, 600, 8});
    run_frames();
    EXPECT_TRUE(is_near(find("target_laser")->s.old_origin, {1000, 2048, 8}, 0.1F));
}

// A map may switch styles from 32 to 255. Style 31 is one of the fixed ones, and 258 would write
// to string 800 + 258 = 1058, which holds the name of an item.
TEST_F(Lights, SwitchOnlyWithAStyleOfTheirOwn)
{
    start(R"(
        { classname light targetname all style 40 spawnflags 1 }
        { classname light targetname all style 31 }
        { classname light targetname all style 258 }
        { classname light targetname all style 99999 }
        { classname light }
    )");
    // The fifth light has no name, so nothing could switch it, and it is removed.
    EXPECT_EQ(count("light"), 4);
    EXPECT_EQ(config_string(840), "a");
    const std::string fixed_style = config_string(831);
    const std::string item_name = config_string(1058);
    trigger("all");
    EXPECT_EQ(config_string(840), "m");
    EXPECT_EQ(config_string(831), fixed_style);
    EXPECT_EQ(config_string(1058), item_name);
}

// From a to z there are 25 steps, and 2.5 seconds have 25 frames, so each frame brings the next
// letter. Spawnflag 1 makes the next use run the other way.
TEST_F(Lights, RampALetterAFrameAndBack)
{
    start(R"(
        { classname light targetname lamp style 33 }
        { classname target_lightramp targetname ramp target lamp message az speed 2.5 spawnflags 1 }
    )");
    // The two extra letters at the end of each string show that the ramp stops there and holds its
    // last value.
    for (const std::string expected : {"abcdefghijklmnopqrstuvwxyzzz", "zyxwvutsrqponmlkjihgfedcbaaa"}) {
        trigger("ramp");
        std::string shown;
        // The style is read before each frame is run, so the first letter must be set by the use
        // itself.
        for (; shown.size() < expected.size(); run_frames())
            shown += config_string(833);
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
