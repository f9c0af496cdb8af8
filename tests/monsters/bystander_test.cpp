// The actors and the prisoners.
#include "game/core/entities.h"
#include "tests/monsters/arena.h"

namespace {

// The fixture for the actor tests: cast() sets the scene, cue() sets the actor off, and the tests
// then run game time and judge it by sounds, printed lines, frames played and position. Every
// scene starts with the actor idle, so nothing along its path happens before cue().
class Actors : public Arena {
protected:
    // The actor stands at (300, 0), and its path begins at (300, 100) with a point that has these keys.
    void cast(const std::string& keys, const std::string& entities = "")
    {
        // The keys go inside the braces of the point `first`, while the extra entities follow its
        // closing brace and so must be whole braced blocks of their own. The actor gets its target
        // here because one without a target is thrown out at the start.
        stage("misc_actor", {.keys = "target first",
                             .entities = "{ classname target_actor targetname first origin \"300 100 24\" " +
                                         keys + " }\n" + entities});
    }

    // Calls the callback directly, with the player as the one who uses it, so no trigger has to
    // stand in the scene.
    void cue() { monster->use(monster, player, player); }
};

TEST_F(Actors, WaitForTheirCueThenWalkTheirPathSayTheirLinesAndFireItsTargets)
{
    // The `%s` must come out as it was typed, which it would not if the message itself served as a
    // format string. Only the last point rings the bell, so hearing it proves that the whole path
    // was walked.
    cast("target last message \"100%s sure\"", R"(
        { classname target_actor targetname last origin "500 100 24" pathtarget bell }
        { classname target_speaker targetname bell noise world/bell.wav })");
    // Without a cue the actor must not have moved after two seconds.
    run_seconds(2);
    EXPECT_TRUE(is_near(monster->s.origin, {300, 0, 24}, 0.1F));

    cue();
    ASSERT_TRUE(run_until([&] { return count_sounds("world/bell.wav") == 1; }, 20));
    EXPECT_TRUE(contains(printed_to(player), ": 100%s sure\n"));
    run_seconds(2);
    EXPECT_TRUE(plays(128, 167));
    EXPECT_TRUE(is_near(monster->s.origin, {500, 100, 24}, 40));
}

TEST_F(Actors, JumpAtAJumpPoint)
{
    cast("spawnflags 1 height 300");
    cue();
    ASSERT_TRUE(run_until([&] { return count_sounds("player/male/jump1.wav") == 1; }));
    // The point gives no speed, and 200 along x is what the jump then takes; the 300 is its height
    // key. The check comes as soon as the sound is heard, since gravity goes on to lower the rise.
    EXPECT_TRUE(is_near(monster->velocity, {200, 0, 300}));
}

TEST_F(Actors, ShootWhomTheirPathNamesFromThePostThatTheyHold)
{
    cast("spawnflags 20 pathtarget victim",
         R"({ classname misc_insane targetname victim spawnflags 32 origin "300 300 24" })");
    cue();
    ASSERT_TRUE(run_until([&] { return named("victim")->health <= 0; }, 60));
    // The number of shots is left open, but each must come from muzzle 63.
    EXPECT_EQ(flashes(), std::vector(flashes().size(), 63));
    // The point is at y = 100 and the victim at y = 300, so staying below 125 shows that the actor
    // did not close in on its victim.
    EXPECT_LT(monster->s.origin.y, 125);
}

TEST_F(Actors, SurviveAPointThatRemovesThemOrItself)
{
    // The relay that the point fires removes either the actor, named `it`, or the point itself
    // while the actor is still dealing with it.
    for (const std::string victim : {"it", "first"}) {
        cast("pathtarget relay", "{ classname trigger_relay targetname relay killtarget " + victim + " }");
        cue();
        EXPECT_TRUE(run_until([&] { return !named(victim); }));
        // The further second lets the survivor think on, so that a leftover pointer to the removed
        // entity would show.
        run_seconds(1);
    }
}

TEST_F(Actors, StopWhenUsedASecondTimeAndStayDeadWhenUsedAfterDeath)
{
    cast("");
    cue();
    // Wipes what the first cue recorded, so that the console can be compared whole with the one
    // message of the second.
    clear_records();
    cue();
    // The two spaces enclose an empty target name.
    EXPECT_EQ(console(), "misc_actor has bad target  at (300 0 24)\n");
    EXPECT_TRUE(plays(128, 167));

    slay();
    // The use comes while the actor is dying. If it started another move, the death would never
    // end in a corpse.
    cue();
    EXPECT_TRUE(run_until([&] { return is_corpse(); }));
}

TEST_F(Actors, SometimesCurseAPlayerWhoHurtsThem)
{
    cast("");
    int curses = 0;
    // Two blows in five should draw a curse: 160 of 400. The margin of 45 is over four standard
    // deviations, as one is about 9.8.
    for (int blows = 0; blows < 400; ++blows) {
        clear_records();
        // Pain sets a time before which further pain is ignored; without this reset the later
        // blows would go unanswered.
        monster->next_pain_time = 0;
        // Calling pain alone takes no health, so 400 blows cannot kill an actor that has 100
        // points.
        monster->pain(monster, player, 0, 1);
        const bool gestures = plays(39, 52) || plays(234, 250);
        // The printed curse and the gesture must come together or not at all.
        EXPECT_EQ(printed_to(player).ends_with("!\n"), gestures);
        curses += gestures;
    }
    EXPECT_NEAR(curses, 160, 45);
}

// A soldier's stray shot turns an actor against him, as it would any monster that walks.
TEST_F(Actors, TurnOnAMonsterThatHitsThem)
{
    cast("", R"({ classname monster_soldier_light targetname soldier origin "0 300 24" })");
    GameEntity* soldier = named("soldier");
    // With the player as the soldier's enemy, the hit on the actor counts as an accident.
    soldier->enemy = player;
    T_Damage(monster, {.attacker = soldier, .point = monster->s.origin, .damage = 1});
    EXPECT_EQ(monster->enemy, soldier);
}

TEST_F(Actors, NeedANameAndAPath)
{
    // The first has a target but no name, the second a name but no target, and both must be gone
    // after the start.
    start(R"({ classname misc_actor target path } { classname misc_actor targetname lost })");
    EXPECT_EQ(count("misc_actor"), 0);
    EXPECT_TRUE(contains(console(), "untargeted misc_actor at (0 0 0)\n"));
    EXPECT_TRUE(contains(console(), "misc_actor with no target at (0 0 0)\n"));
}

using Prisoners = Arena;

TEST_F(Prisoners, CryOutByTheHealthThatTheyHaveLeft)
{
    // Each band ends just below its number: 24 left gives the cry of 25, while 25 left already
    // gives that of 50.
    for (const auto& [health, band] : {std::pair{24, "25"}, {25, "50"}, {50, "75"}, {75, "100"}}) {
        stage("misc_insane");
        hurt(monster, 100 - health);
        const std::string cry = std::string("player/male/pain") + band;
        // The cry has two variants drawn at random, so their counts are added and exactly one must
        // have sounded.
        EXPECT_EQ(count_sounds(cry + "_1.wav") + count_sounds(cry + "_2.wav"), 1) << health;
    }
}

TEST_F(Prisoners, LieDownUnlessTheMapKeepsThemUp)
{
    for (const bool stays_up : {false, true}) {
        stage("misc_insane", {.keys = stays_up ? "spawnflags 32" : ""});
        // For the prisoner kept up, run_until() must use up all 200 seconds and return false.
        EXPECT_EQ(run_until([&] { return plays(99, 159); }, 200), !stays_up);
    }
}

TEST_F(Prisoners, ThatStayDownFlinchAndDieOnTheFloor)
{
    stage("misc_insane", {.keys = "spawnflags 20"});
    // Waits for any frame outside the lying ones, which must not come within a minute.
    EXPECT_FALSE(run_until([&] { return !plays(99, 159); }, 60));
    hurt(monster, 1);
    EXPECT_TRUE(plays(236, 244));
    run_seconds(1.5F);
    slay();
    EXPECT_TRUE(plays(245, 251));
}

// A soldier's stray shot at Ada gives them no enemy, neither him nor her, and nor does her use of their name;
// one on a wall stays where it hangs.
TEST_F(Prisoners, TakeNoEnemyAndOnAWallStayPut)
{
    enum Cause { SHOT_BY_A_SOLDIER, USED_BY_THE_PLAYER };
    const struct {
        const char* keys;
        // Also tells the cases apart: 200 means that it hangs on a wall, and the last check goes
        // by that.
        int height;
        Cause cause;
    } cases[] = {
        {"spawnflags 8", 200, SHOT_BY_A_SOLDIER}, // it flies, the soldier walks: it would take his enemy
        {"spawnflags 32", 32, SHOT_BY_A_SOLDIER}, // both walk: it would take the soldier
        {"spawnflags 8", 200, USED_BY_THE_PLAYER},
        {"spawnflags 2", 32, USED_BY_THE_PLAYER}, // it appears
    };
    for (const auto& [keys, height, cause] : cases) {
        // The keys alone would not tell which case failed, as `spawnflags 8` appears with both
        // causes.
        SCOPED_TRACE(keys + std::string(cause == SHOT_BY_A_SOLDIER ? " shot" : " used"));
        stage("misc_insane", {.height = height,
                              .keys = keys,
                              .entities = R"({ classname monster_soldier_light targetname soldier
                                               origin "0 300 24" })"});
        const Vec3 post = monster->s.origin;
        if (cause == SHOT_BY_A_SOLDIER) {
            GameEntity* soldier = named("soldier");
            soldier->enemy = player;
            T_Damage(monster, {.attacker = soldier, .point = monster->s.origin, .damage = 1});
        } else {
            monster->use(monster, player, player);
        }
        EXPECT_EQ(monster->enemy, nullptr);
        // An enemy could also be taken up by later thinking, so the check is made at once and
        // again after two seconds.
        run_seconds(2);
        EXPECT_EQ(monster->enemy, nullptr);
        EXPECT_EQ(monster->solid, SOLIDITY_BOX);
        if (height == 200) {
            EXPECT_EQ(monster->s.origin, post);
        }
    }
}

TEST_F(Prisoners, OnAWallStruggleAndDieWhereTheyHang)
{
    stage("misc_insane", {.height = 200, .keys = "spawnflags 8"});
    hurt(monster, 1);
    EXPECT_TRUE(plays(267, 281));
    slay();
    // Nothing has to fall here, so the corpse is expected at once, without waiting for it.
    EXPECT_TRUE(is_corpse());
    run_seconds(2);
    // An exact match: a body that gravity had hold of would have sunk below 200.
    EXPECT_EQ(monster->s.origin, (Vec3{300, 0, 200}));
}

} // namespace
