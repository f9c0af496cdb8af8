// The end of a level by time or frags, the next map, the order of a frame and the passwords browsers see.
#include "game/core/entities.h"
#include "game/records/globals.h"
#include "tests/support/scene.h"

namespace {

// Shared by the think callbacks, which have no other way to report; a test that counts sets it to
// 0 first.
int thoughts = 0;

void count_thought(GameEntity*)
{
    ++thoughts;
}

void think_of_another(GameEntity*)
{
    ++thoughts;
    // The new entity is due at once, while the frame that spawned it is still running.
    set_think(G_Spawn(), saved<count_thought>, 0);
}

class Rules : public Scene {
protected:
    // Set before any level starts, so that each start() in these tests begins a deathmatch.
    Rules() { set("deathmatch", "1"); }
};

TEST_F(Rules, TheTimeLimitEndsTheLevelOnTheDot)
{
    set("timelimit", "0.5");
    start();
    // The limit is in minutes: 0.5 is 30 seconds, or 300 frames.
    run_frames(297);
    EXPECT_EQ(level.intermission_start, 0);
    run_frames(3);
    EXPECT_EQ(level.intermission_start, 30);
    EXPECT_EQ(broadcasts(), "Timelimit hit.\n");
}

TEST_F(Rules, TheFragLimitLeadsToTheNextMap)
{
    // The cases run down the order of precedence: flag 32 keeps the level, then comes the
    // rotation, then the world's own nextmap, then a target_changelevel, and at last the same map
    // again. M3 also shows that the rotation ignores case and goes from its last name back to the
    // first.
    const struct {
        const char *map, *dmflags, *text, *next;
    } cases[] = {
        {"M3", "0", "", "m1"},
        {"m2", "0", "{ classname worldspawn nextmap own }", "m3"},
        {"m2", "32", "", "m2"},
        {"other", "0", "{ classname worldspawn nextmap own } { classname target_changelevel map exit }",
         "own"},
        {"other", "0", "{ classname target_changelevel map exit }", "exit"},
        {"other", "0", "", "other"},
    };
    set("sv_maplist", " m1, m2\r\nm3,");
    set("fraglimit", "3");
    for (const auto& match : cases) {
        set("dmflags", match.dmflags);
        start(match.text, match.map);
        join("Ada")->client->resp.fragscore = 3;
        run_frames(1);
        EXPECT_TRUE(contains(broadcasts(), "Fraglimit hit.\n"));
        EXPECT_STREQ(level.changemap, match.next);
    }
}

// A name longer than the level keeps for its next map is cut to 63 characters, and the console says so when
// the name comes from the rotation. The world's own next map was cut silently as the map was read.
TEST_F(Rules, ALongNextMapNameIsCutToTheLevelsRoom)
{
    const std::string seventy(70, 'q');
    // The level has room for 64 characters, and the terminating zero takes one of them.
    const std::string kept(63, 'q');
    const struct {
        std::string maplist, text, console;
    } cases[] = {
        {"test " + seventy, "", "Fraglimit hit.\nCom_sprintf: overflow of 70 in 64\n"},
        {"", "{ classname worldspawn nextmap " + seventy + " }", "Fraglimit hit.\n"},
        {"", "{ classname worldspawn nextmap " + kept + " }", "Fraglimit hit.\n"},
    };
    set("fraglimit", "1");
    for (const auto& match : cases) {
        set("sv_maplist", match.maplist);
        start(match.text);
        join("Ada")->client->resp.fragscore = 1;
        // Drops what the start and the join printed, as the console is compared as a whole below.
        clear_records();
        run_frames(1);
        EXPECT_EQ(console(), match.console) << match.maplist << match.text;
        EXPECT_EQ(level.changemap, kept);
        EXPECT_STREQ(level.nextmap, kept.c_str());
    }
}

TEST_F(Rules, ANextMapNameCannotCarryACommand)
{
    // The name goes between quotes into a console command, so a quote or a line break would end it
    // early and let the rest run as a command. Such a name, or none, is replaced by the current
    // map, while the signs of a cinematic or a start point pass.
    const std::pair<const char*, const char*> cases[] = {
        {"*intro.cin+unit2$start", "gamemap \"*intro.cin+unit2$start\"\n"},
        {"a\"; quit", "gamemap \"test\"\n"},
        {"a\nquit", "gamemap \"test\"\n"},
        {nullptr, "gamemap \"test\"\n"},
    };
    for (const auto& [name, command] : cases) {
        start();
        level.changemap = name;
        level.exit_pending = true;
        run_frames(1);
        EXPECT_EQ(queued_commands(), command);
    }
}

TEST_F(Rules, AFrameRunsWhatItSpawnsButNothingWhenTheLevelIsLeft)
{
    start();
    thoughts = 0;
    set_think(G_Spawn(), saved<think_of_another>, 0);
    run_frames(1);
    // The frame reaches entities added while it runs, so the spawner and the spawned each count
    // once.
    EXPECT_EQ(thoughts, 2);

    set_think(G_Spawn(), saved<count_thought>, 0);
    level.changemap = "test";
    level.exit_pending = true;
    run_frames(1);
    // Leaving comes before the entities run: the think was due, yet the count stays at 2.
    EXPECT_EQ(thoughts, 2);
    EXPECT_EQ(queued_commands(), "gamemap \"test\"\n");
}

TEST_F(Rules, BrowsersAreToldWhichPasswordsAreNeeded)
{
    start();
    set("password", "NONE");
    set("spectator_password", "peek");
    run_frames(1);
    // The value adds 1 for the player password and 2 for the spectator one. The word none counts
    // as no password in either case, so the first frame gives 2 and the second 1 + 2 = 3.
    EXPECT_EQ(variable("needpass"), "2");
    set("password", "sesame");
    run_frames(1);
    EXPECT_EQ(variable("needpass"), "3");
}

} // namespace
