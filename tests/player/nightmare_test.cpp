// Nightmare mode: night and day, and the flashlight.
#include "tests/player/match.h"

namespace {

struct Nightmare : Match {
    // The steady light, a flickering one, and the one that only shines at night.
    std::string lights() const
    {
        // Light styles start at config string 800, so these are the styles 0, 4 and 63.
        return config_string(800) + " " + config_string(804) + " " + config_string(863);
    }

    // In a style "a" is dark, "m" normal and "z" the brightest. A string of several letters plays
    // through them, which makes the light flicker.
    static constexpr const char* BY_DAY = "m mamamamamama a";
    static constexpr const char* AT_NIGHT = "a a z";
};

TEST_F(Nightmare, TheOperatorSwitchesIt)
{
    start();
    EXPECT_EQ(lights(), BY_DAY);
    execute("sv nightmare");
    EXPECT_EQ(lights(), AT_NIGHT);
    execute("sv nightmare 0");
    EXPECT_EQ(lights(), BY_DAY);
    // The toggle starts from day and goes to night at once; five seconds later it is still night.
    execute("sv nightmare 2");
    run_seconds(5);
    EXPECT_EQ(lights(), AT_NIGHT);
    EXPECT_EQ(variable("nightmare"), "2");
    EXPECT_EQ(broadcasts(), "Nightmare mode ON\nNightmare mode OFF\nNightmare mode TOGGLE\n");
}

TEST_F(Nightmare, NightAndDayAlternateUntilTheIntermission)
{
    set("nightmare", "1");
    set("nighttime", "0.1");
    set("lighttime", "0.05");
    start_deathmatch();
    // The lengths are in minutes: 6 seconds of night, then 3 of day. The samples at 2.5, 5, 7.5
    // and 10 seconds therefore fall in the first night twice, in the day and in the second night.
    for (const char* expected : {AT_NIGHT, AT_NIGHT, BY_DAY, AT_NIGHT}) {
        run_seconds(2.5F);
        EXPECT_EQ(lights(), expected) << level.level_time;
    }

    set("timelimit", "0.1");
    // The limit of 6 seconds has already passed, so the intermission begins at once, during a
    // night, and brings the daylight back.
    run_frames(2);
    // run_until() is expected to give up: the lights must not change again.
    EXPECT_FALSE(run_until([&] { return lights() != BY_DAY; }));
}

TEST_F(Nightmare, TheFlashlightFollowsTheAimThroughItsModes)
{
    start("brush 500 -500 0  516 500 200\nbrush -500 -500 300  500 500 316 sky");
    GameEntity* ada = join("Ada", "\\hand\\0");
    ada->client->pers.inventory[ITEMID_FLASHLIGHT] = 1;
    // The first three uses go through bright, dim and bright, with the light kept where the aim
    // meets the wall at x = 500. The fourth, below, switches it off.
    for (const bool bright : {true, false, true}) {
        command(ada, "use Flashlight");
        run_frames();
        const GameEntity* light = find("flashlight");
        EXPECT_TRUE(is_near(light->s.origin, {500, -8, 38}, 0.5F));
        EXPECT_EQ(light->svflags, 0U);
        EXPECT_EQ(light->s.effects == EFFECT_LIGHT, bright);
        EXPECT_EQ((ada->s.renderfx & RENDER_FULL_BRIGHT) != 0, bright);
    }
    face(ada, {-80, 0, 0});
    run_frames();
    // Aimed at the sky, the light is hidden from the clients but still exists, so it can come back
    // when the aim moves on.
    EXPECT_EQ(find("flashlight")->svflags, SVFLAG_NOCLIENT);

    command(ada, "use Flashlight");
    EXPECT_EQ(count("flashlight"), 0);
    EXPECT_EQ(count_sounds("misc/lasfly.wav"), 2);
    command(ada, "use Flashlight");
    // Switched on again first, so that the death has a light to remove.
    hurt(ada, 110);
    EXPECT_EQ(count("flashlight"), 0);
}

} // namespace
