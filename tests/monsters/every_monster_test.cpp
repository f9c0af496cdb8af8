// Takes every class of monster through a whole life.
#include "tests/monsters/arena.h"

namespace {

// What must have become of its body for it to come back at the hardest skill.
enum Return { RETURNS_ALWAYS, RETURNS_IF_GIBBED, RETURNS_NEVER };

// When its skin shows its wounds: below half its health, below that half in whole points, or never.
enum Wounding { WOUNDED_BELOW_HALF, WOUNDED_BELOW_WHOLE_HALF, NEVER_WOUNDED };

// In place of a gib limit, for one that explodes.
constexpr int NO_BODY = -1000;

// What one class must live up to, read by every test below. The fields from `returns` on have
// defaults, so a row may stop early, but to set a late field it must spell out all those before
// it.
struct Row {
    const char* classname;
    int health;
    // The health at which the body bursts, so it is negative: at -60, a body at -59 is still
    // whole.
    int gib_limit;
    Return returns = RETURNS_ALWAYS;
    bool is_hostile = true;
    // Spawn keys that the class cannot do without, such as the target of an actor.
    const char* keys = "";
    int mass = 0; // for a class name that stands for two kinds: that of the kind under test
    Wounding wounding = WOUNDED_BELOW_HALF;
};

// A class name that stands for two kinds gives the mass of one of them, and its other numbers must
// then belong to that kind: `monster_chick` with mass 200 has the health and limit of
// `monster_chick_normal`.
const Row ROWS[] = {
    {"misc_actor", 100, -80, RETURNS_NEVER, false, "target nowhere"},
    {"misc_insane", 100, -50, RETURNS_NEVER, false, "", 0, NEVER_WOUNDED},
    {"monster_berserk", 240, -60},
    {"monster_boss2", 2000, NO_BODY},
    {"monster_brain", 300, -150},
    {"monster_chick", 175, -70, RETURNS_ALWAYS, true, "", 200},
    {"monster_chick_fire", 250, -70},
    {"monster_chick_normal", 175, -70},
    {"monster_flipper", 50, -30},
    {"monster_floater", 200, NO_BODY, RETURNS_NEVER},
    {"monster_flyer", 50, NO_BODY, RETURNS_ALWAYS, true, "", 50},
    {"monster_flyer_kamikaze", 50, NO_BODY, RETURNS_ALWAYS, true, "", 0, NEVER_WOUNDED},
    {"monster_flyer_normal", 50, NO_BODY},
    {"monster_gladiator", 400, -175},
    {"monster_gunner", 175, -70},
    {"monster_hover", 240, NO_BODY},
    {"monster_infantry", 100, -40, RETURNS_IF_GIBBED, true, "", 0, WOUNDED_BELOW_WHOLE_HALF},
    {"monster_korthal", 1250, -250},
    {"monster_medic", 300, -130},
    {"monster_mutant", 600, -1, RETURNS_ALWAYS, true, "", 400, NEVER_WOUNDED},
    {"monster_mutant_demon", 600, -1, RETURNS_ALWAYS, true, "", 0, NEVER_WOUNDED},
    {"monster_mutant_normal", 300, -120},
    {"monster_parasite", 175, -50},
    {"monster_ruza", 3000, NO_BODY, RETURNS_NEVER},
    {"monster_soldier", 30, -30, RETURNS_IF_GIBBED}, // one of its deaths is for good
    {"monster_soldier_light", 20, -30, RETURNS_IF_GIBBED},
    {"monster_soldier_ss_normal", 40, -30, RETURNS_IF_GIBBED},
    {"monster_soldier_tech", 40, -30, RETURNS_IF_GIBBED},
    {"monster_supertank", 1500, NO_BODY},
    {"monster_tank", 1250, -250},
    {"monster_tank_commander", 1250, -250},
    {"monster_tank_normal", 750, -200},
};

// Must be longer than any monster takes to return, since the tests that expect no return wait all
// of it out.
constexpr float LONGEST_ABSENCE = 91; // seconds

// Each test runs once for every row. It begins with enter(), which stages the monster and checks
// that it is the one that the row describes.
class EveryMonster : public Arena, public testing::WithParamInterface<Row> {
protected:
    const Row& row = GetParam();

    // Until the draw gives the kind under test.
    void enter(int skill, bool unseen)
    {
        // A row without a mass takes the first monster it gets. If 40 draws miss the wanted kind,
        // the check of the mass below fails.
        for (int tries = 0; tries < 40; ++tries) {
            stage(row.classname, {.skill = skill, .unseen = unseen, .keys = row.keys});
            ASSERT_TRUE(monster);
            if (row.mass == 0 || monster->mass == row.mass)
                break;
        }
        // A fatal failure leaves only this helper, which is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(monster->health, row.health);
        if (row.mass != 0) {
            ASSERT_EQ(monster->mass, row.mass);
        }
    }

    bool comes_back()
    {
        // A dead monster never has full health, so having it again means a return to life. The
        // entity may have been freed meanwhile, hence the look at `inuse` first.
        return run_until([&] { return monster->inuse && monster->health == row.health; }, LONGEST_ABSENCE);
    }
};

TEST_P(EveryMonster, NoticesAndHurtsAPlayerUnlessItIsFriendly)
{
    ASSERT_NO_FATAL_FAILURE(enter(1, false));
    EXPECT_EQ(level.monsters_total, row.is_hostile ? 1 : 0);
    // For a friendly one both waits must run out: no enemy in 2 seconds and no damage in 60.
    EXPECT_EQ(run_until([&] { return monster->enemy == player; }, 2), row.is_hostile);
    EXPECT_EQ(run_until([&] { return damage_taken() > 0; }, 60), row.is_hostile);
}

TEST_P(EveryMonster, CopesWithAnEnemyWhoLeavesInMidFight)
{
    // Leaves at eight different moments, from frame 10 to frame 59, to catch the monster in
    // different stages of its attack.
    for (int frames = 10; frames < 60; frames += 7) {
        ASSERT_NO_FATAL_FAILURE(enter(2, false));
        run_frames(frames);
        leave(player);
        EXPECT_TRUE(run_until([&] { return !monster->enemy || monster->health <= 0; }, 20)) << frames;
    }
}

TEST_P(EveryMonster, ShowsPain)
{
    if (row.classname == std::string_view("monster_flyer_kamikaze"))
        return; // it feels none
    ASSERT_NO_FATAL_FAILURE(enter(1, true));
    const MonsterMove* before = monster->monster.currentmove;
    // Just over half the health, so that the blow is heavy but not deadly: 11 of 20 for the light
    // soldier, and the cap of 100 for Ruza.
    hurt(monster, std::min(row.health / 2 + 1, 100)); // Ruza shrugs off most harder blows
    EXPECT_NE(monster->monster.currentmove, before);
    EXPECT_GT(monster->next_pain_time, level.level_time);
}

// Of 75 points, 37 is below half; halved in whole points, 75 is 37, and 36 is below that.
TEST_P(EveryMonster, ShowsItsWoundsBelowHalfItsHealth)
{
    ASSERT_NO_FATAL_FAILURE(enter(1, true));
    // Only an odd total tells the two ways of halving apart; with 100 both would give 50.
    monster->health = monster->max_health = 75;
    const int unhurt = monster->s.skinnum;
    hurt(monster, 38);
    // The wound is the lowest bit of the skin number and the other bits must survive: a skin of 2
    // becomes 3.
    EXPECT_EQ(monster->s.skinnum, row.wounding == WOUNDED_BELOW_HALF ? unhurt | 1 : unhurt);
    hurt(monster, 1);
    EXPECT_EQ(monster->s.skinnum, row.wounding == NEVER_WOUNDED ? unhurt : unhurt | 1);
}

TEST_P(EveryMonster, DiesOnceAndBurstsAtItsLimit)
{
    ASSERT_NO_FATAL_FAILURE(enter(1, true));
    slay();
    if (row.gib_limit == NO_BODY) {
        EXPECT_TRUE(run_until([&] { return monster->solid == SOLIDITY_NONE; }));
        EXPECT_GT(count_temp_entities(TEMP_EXPLOSION1), 0);
    } else {
        ASSERT_TRUE(run_until([&] { return is_corpse(); }));
        // The corpse starts from 0. With a limit of -60, 59 points leave it whole at -59 and one
        // more bursts it.
        hurt(monster, -row.gib_limit - 1);
        EXPECT_FALSE(is_gibbed());
        hurt(monster, 1);
        EXPECT_TRUE(is_gibbed());
    }
    // Each monster_ruvuva in the level when the fight is over adds to the total but has not been
    // killed.
    EXPECT_EQ(level.monsters_killed, level.monsters_total - count("monster_ruvuva"));
    EXPECT_FALSE(comes_back());
}

TEST_P(EveryMonster, ShattersOnceWhenKilledFrozen)
{
    ASSERT_NO_FATAL_FAILURE(enter(1, true));
    ASSERT_NO_FATAL_FAILURE(freeze());
    run_frames();
    hurt(monster, 1);
    // Exactly one, here and again after the thaw: a thaw that still ran would kill it a second
    // time.
    EXPECT_EQ(count_sounds("weapons/shatter.wav"), 1);
    EXPECT_FALSE(monster->flags & (ENTFLAG_FROZEN | ENTFLAG_FROZEN_FLYER));
    EXPECT_FALSE(monster->frozen_think);
    run_seconds(7); // past any thaw
    EXPECT_EQ(count_sounds("weapons/shatter.wav"), 1);
    EXPECT_TRUE(!monster->inuse || monster->health <= 0);
}

TEST_P(EveryMonster, ComesBackAtTheHardestSkillWhereItShould)
{
    // Those that return only if gibbed skip the plain killing, because a body left whole is no
    // sure way back for them.
    if (row.returns != RETURNS_IF_GIBBED) {
        ASSERT_NO_FATAL_FAILURE(enter(3, true));
        slay();
        run_seconds(9);
        EXPECT_EQ(comes_back(), row.returns == RETURNS_ALWAYS);
    }
    ASSERT_NO_FATAL_FAILURE(enter(3, true));
    // One blow takes it from full health exactly to its limit: 240 + 60 = 300 for the berserker.
    hurt(monster, row.health - row.gib_limit);
    EXPECT_EQ(comes_back(), row.returns != RETURNS_NEVER);
}

TEST_P(EveryMonster, StaysOutOfDeathmatch)
{
    set("deathmatch", "1");
    // Starts the map directly, since enter() insists on a monster being there.
    start(std::string("{ targetname it classname ") + row.classname + " " + row.keys + " }");
    EXPECT_EQ(named("it"), nullptr);
}

// GoogleTest finds this by the namespace of Row and takes the test names from it, so class names
// must be unique and made of letters, digits and underscores.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.classname;
}

INSTANTIATE_TEST_SUITE_P(Classes, EveryMonster, testing::ValuesIn(ROWS), testing::PrintToStringParamName());

} // namespace
