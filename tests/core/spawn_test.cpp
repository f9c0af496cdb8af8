// Spawning a map from its entity text: the keys, the modes and skills that leave entities out, bad text and
// the slots.
#include "game/core/entities.h"
#include "tests/support/scene.h"

namespace {

using Spawning = Scene;

TEST_F(Spawning, CaptureTheFlagForcesDeathmatch)
{
    set("ctf", "1");
    set("coop", "1");
    set("ctf_autoflagspawn", "0");
    start();
    // The banner and the notice are matched as one text, so nothing may be printed between them.
    EXPECT_TRUE(contains(console(), "==== InitGame ====\nForcing deathmatch.\n"));
    EXPECT_EQ(variable("deathmatch"), "1");
    EXPECT_EQ(variable("coop"), "0");
    EXPECT_TRUE(contains(config_string(CONFIG_STATUS_BAR), "num 2 18"));
}

TEST_F(Spawning, KeysFillTheRecord)
{
    // In this raw text the backslashes reach the parser as they stand: backslash n becomes a line
    // break, backslash t leaves just a backslash, and the one before the closing quote stays
    // without escaping it. ANGLE shows that keys match in either case.
    start(R"({ classname worldspawn message "The Pit" sounds 3 gravity 400 skyaxis "0 1" nextmap after }
             { classname info_notnull targetname it ANGLE 90 origin "1 2.5" health 7.9 light 300
               message "one\ntwo\tx\" _editor 1 enemy 5 colour red })");
    const GameEntity* it = named("it");
    EXPECT_EQ(it->s.angles, (Vec3{0, 90, 0}));
    EXPECT_EQ(it->s.origin, (Vec3{1, 2.5F, 0}));
    EXPECT_EQ(it->health, 7);
    EXPECT_STREQ(it->message, "one\ntwo\\x\\");
    EXPECT_TRUE(it->s.renderfx & RENDER_INFRARED);
    // Matching from the end of the banner shows that light and _editor draw no complaint, while
    // enemy is refused just like colour.
    EXPECT_TRUE(contains(console(), "====\nenemy is not a field\ncolour is not a field\n"));

    EXPECT_EQ(config_string(CONFIG_MAP_TITLE), "The Pit");
    EXPECT_EQ(config_string(CONFIG_CD_TRACK), "3");
    EXPECT_EQ(config_string(CONFIG_SKY), "unit1_");
    EXPECT_EQ(config_string(CONFIG_SKY_AXIS), "0.000000 1.000000 0.000000");
    EXPECT_EQ(variable("sv_gravity"), "400");
    EXPECT_STREQ(level.nextmap, "after");
}

TEST_F(Spawning, TheLastEntitysKeysDoNotLinger)
{
    // These keys go to the shared st, and no later entity in the text would overwrite them.
    start("{ classname info_player_start lip 4 item key_pass }");
    EXPECT_EQ(st.lip, 0);
    EXPECT_EQ(st.item, nullptr);
}

TEST_F(Spawning, SkillAndModeLeaveEntitiesOut)
{
    const struct {
        // The skill is cut to a whole number and held to 0 to 3, so 2.7 becomes 2 and -1 becomes
        // 0; a value already good keeps its text, hence 1 without decimals. Skill 3 leaves out the
        // same entity as 2, and in deathmatch the skill bits do not count.
        const char *skill, *deathmatch, *skill_in_force, *left_out;
    } cases[] = {
        {"-1", "0", "0.000000", "easy"}, {"1", "0", "1", "medium"},     {"2.7", "0", "2.000000", "hard"},
        {"5", "0", "3.000000", "hard"},  {"2", "1", "2", "deathmatch"},
    };
    for (const auto& game_case : cases) {
        set("skill", game_case.skill);
        set("deathmatch", game_case.deathmatch);
        start(R"({ classname info_notnull targetname easy spawnflags 256 }
                 { classname info_notnull targetname medium spawnflags 512 }
                 { classname info_notnull targetname hard spawnflags 1024 }
                 { classname info_notnull targetname deathmatch spawnflags 2048 }
                 { classname info_notnull targetname coop spawnflags 4097 })");
        EXPECT_EQ(variable("skill"), game_case.skill_in_force);
        EXPECT_EQ(named(game_case.left_out), nullptr);
        EXPECT_EQ(count("info_notnull"), 4);
        // 4097 is 4096 + 1: the 4096 bit is taken off at spawning and bit 1 remains.
        EXPECT_EQ(named("coop")->spawnflags, 1U);
        EXPECT_TRUE(contains(console(), "1 entities inhibited\n"));
    }
}

TEST_F(Spawning, ClassAndTeamNamesAreCaseSensitive)
{
    // RED is a team apart from red, so a links past b to c, and b leads a team of its own: 2 teams
    // with 2 + 1 entities.
    start(R"({ classname info_notnull targetname a team red } { classname info_notnull targetname b team RED }
             { classname info_notnull targetname c team red } { classname Item_Quad } { })");
    EXPECT_EQ(named("a")->teamchain, named("c"));
    EXPECT_EQ(named("c")->teammaster, named("a"));
    EXPECT_EQ(named("b")->teammaster, named("b"));
    EXPECT_TRUE(
        contains(console(), "Item_Quad doesn't have a spawn function\nED_CallSpawn: NULL classname\n"));
    EXPECT_TRUE(contains(console(), "2 teams with 3 entities\n"));
}

TEST_F(Spawning, MalformedTextIsFatal)
{
    // In the third text the open quote swallows the brace, so it fails like the second. In the
    // fourth the brace stands where the value of angle should be.
    const std::pair<const char*, const char*> cases[] = {
        {"{ classname info_player_start } oops", "ED_LoadFromFile: found oops when expecting {"},
        {"{ classname info_player_start", "ED_ParseEntity: EOF without closing brace"},
        {"{ classname \"info_player_start }", "ED_ParseEntity: EOF without closing brace"},
        {"{ classname info_player_start angle }", "ED_ParseEntity: closing brace without data"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(fatal_error([this, text = text] { start(text); }), message);
}

TEST_F(Spawning, AFreedSlotRestsForHalfASecondOnceTheLevelHasSettled)
{
    start();
    GameEntity* early = G_Spawn();
    G_FreeEdict(early);
    early->health = 5; // as a careless callback might
    // This early a freed slot is given out again at once, and G_Spawn wipes what was written to it
    // while it was free.
    EXPECT_EQ(G_Spawn(), early);
    EXPECT_EQ(early->health, 0);

    run_frames(98);
    G_FreeEdict(early);
    // Five frames of 0.1 s make exactly half a second, which is not yet enough; the slot is given
    // out again after the sixth.
    run_frames(5);
    EXPECT_NE(G_Spawn(), early);
    run_frames(1);
    EXPECT_EQ(G_Spawn(), early);
}

TEST_F(Spawning, RunningOutOfSlotsIsFatalHoweverFewThereAre)
{
    set("maxentities", "0");
    EXPECT_EQ(fatal_error([&] { start(); }), "ED_Alloc: no free edicts");
}

} // namespace
