// What is special to the infantry, the gunner, the berserker, the gladiator, the brain and the chicks.
#include "game/core/entities.h"
#include "tests/monsters/arena.h"

#include <numeric>

namespace {

// Stands between the player at x = 0 and a monster at x = 300 or beyond, too wide and high to see
// past.
constexpr const char* WALL = "brush 140 -2048 0  160 2048 1024";

// Counts up from `first`: 53 and 4 give 53, 54, 55, 56. A count of 0 gives an empty list, which
// stands for no shots at all.
std::vector<int> numbers_from(int first, int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// The fixture for all the tests below, each group giving it a name of its own. A typical test
// faces the two off, calls an attack callback itself, lets the animation run to a given frame with
// reaches_frame(), and then compares the muzzles that flashed and the damage done.
class Duel : public Arena {
protected:
    // The monster has the player for its enemy, but its steps take it nowhere.
    void face_off(const std::string& classname, const Setting& setting)
    {
        stage(classname, setting);
        // Keeps the distance that the setting asked for, while the animation and its callbacks go
        // on as usual.
        monster->monster.move_scale = 0;
        provoke();
    }

    // Whatever hits the player, it stays in its place.
    bool reaches_frame(int frame)
    {
        return run_until([&] {
            // Hits push the player about, and a shove could take him out of reach before the
            // awaited frame; so he is put back each time the condition is tested.
            place(player, {0, 0, STANDING_Z});
            return monster->s.frame == frame;
        });
    }

    // Tries an attack callback until it chooses the move with these frames.
    bool chooses(Think* attack, int first_frame, int last_frame)
    {
        // The callback draws its move at random. No time passes between the tries, and a monster
        // already in the wanted move is left alone, so a true result means that the move has been
        // chosen, not that it has been played.
        for (int tries = 0; tries < 50 && !plays(first_frame, last_frame); ++tries)
            attack(monster);
        return plays(first_frame, last_frame);
    }

    void attack_blind_at(Vec3 point)
    {
        // The mode and the point must be in place before the call, because the callback chooses
        // the blind attack by them.
        monster->monster.attack_mode = ATTACKMODE_BLIND;
        monster->monster.blind_fire_point = point;
        monster->monster.attack(monster);
    }
};

using Infantry = Duel;

TEST_F(Infantry, FireOneLongBurstAtRangeAndClubAtCloseQuarters)
{
    face_off("monster_infantry", {});
    monster->monster.attack(monster);
    ASSERT_TRUE(reaches_frame(195));
    // The 1 to 2.5 s begin seven frames before the first shot.
    EXPECT_GE(flashes().size(), 4U);
    EXPECT_LE(flashes().size(), 20U);
    // However long the burst, all of it comes from the one muzzle.
    EXPECT_EQ(flashes(), std::vector(flashes().size(), 26));

    face_off("monster_infantry", {.distance = 60});
    monster->monster.attack(monster);
    ASSERT_TRUE(reaches_frame(205));
    // The club deals between 5 and 9 points, and no shot may go with it.
    EXPECT_NEAR(damage_taken(), 7, 2);
    EXPECT_TRUE(flashes().empty());
}

TEST_F(Infantry, SprayTwelveBulletsInOneOfTheirDeathsIfTheyHaveAnEnemy)
{
    for (const bool has_enemy : {true, false}) {
        int tries = 0;
        do {
            stage("monster_infantry", {.unseen = true});
            slay();
            // Set after the killing but before any frame of the death has run, so the shots of the
            // death find either the player or nobody.
            monster->enemy = has_enemy ? player : nullptr;
        } while (!plays(145, 169) && ++tries < 100);
        ASSERT_TRUE(run_until([&] { return is_corpse(); }));
        // Twelve shots from muzzles 27 to 38, one each, or none without an enemy.
        EXPECT_EQ(flashes(), numbers_from(27, has_enemy ? 12 : 0));
    }
}

TEST_F(Infantry, DrawFliesAndStayDeadEvenAtTheHardestSkill)
{
    stage("monster_infantry", {.skill = 3, .unseen = true});
    slay();
    EXPECT_TRUE(run_until([&] { return monster->s.effects & EFFECT_FLIES; }, 30));
    // Longer than the slowest return that the tests of every monster allow for, which is 91
    // seconds.
    run_seconds(100);
    EXPECT_TRUE(is_corpse());
}

using Troopers = Duel;

TEST_F(Troopers, FeelNoPainInTheAir)
{
    for (const char* classname : {"monster_infantry", "monster_gunner"}) {
        stage(classname, {.unseen = true});
        // Having no ground under it is what counts as being in the air.
        monster->groundentity = nullptr;
        hurt(monster, 5);
        // Pain that was felt would have moved this time on.
        EXPECT_EQ(monster->next_pain_time, 0) << classname;
    }
}

TEST_F(Troopers, BreakOffAnAttackToDuckOnlyAtTheEasiestSkill)
{
    for (const char* classname : {"monster_infantry", "monster_gunner", "monster_chick_normal"}) {
        for (const int skill : {0, 1}) {
            face_off(classname, {.skill = skill});
            // The height differs from class to class, so it is read before the duck to compare
            // with.
            const float height = monster->maxs.z;
            monster->monster.attack(monster);
            monster->monster.duck(monster, 0.5F);
            EXPECT_EQ(monster->maxs.z, skill == 0 ? height - 32 : height) << classname;
            // Where it did duck, it must stand up again within 3 seconds; where it did not, this
            // holds at once.
            EXPECT_TRUE(run_until([&] { return monster->maxs.z == height; }, 3)) << classname;
        }
    }
}

TEST_F(Troopers, JumpOffALedgeToAnEnemyBelow)
{
    for (const char* classname : {"monster_infantry", "monster_gunner", "monster_berserk"}) {
        // The monster stands at x = 240 on a block that is 100 high and begins at x = 200.
        // Standing on the floor puts its origin at about 24, so falling below 30 means that it has
        // come down.
        stage(classname, {.distance = 240, .height = 130, .brushes = "brush 200 -2048 0  400 2048 100"});
        provoke();
        EXPECT_TRUE(run_until([&] { return monster->s.origin.z < 30; }, 120)) << classname;
    }
}

TEST_F(Troopers, FlinchLongerTheHarderTheyAreHit)
{
    // The blows lie on both sides of the limits: the gunner answers 10, 25 and 26 points with
    // three different moves, and the fire chick changes between 10 and 11.
    for (const auto& [classname, damage, first_frame] : {std::tuple{"monster_gunner", 10, 185},
                                                         {"monster_gunner", 25, 177},
                                                         {"monster_gunner", 26, 159},
                                                         {"monster_chick_fire", 10, 90},
                                                         {"monster_chick_fire", 11, 95},
                                                         {"monster_chick_fire", 26, 100}}) {
        stage(classname, {.unseen = true});
        hurt(monster, damage);
        EXPECT_EQ(monster->monster.currentmove->first_frame, first_frame) << classname << ' ' << damage;
    }
}

TEST_F(Troopers, DoNotFidgetInTheFrameInWhichTheyNoticeAPlayer)
{
    for (const auto& [classname, fidget_frame] :
         {std::pair{"monster_berserk", 0}, {"monster_gunner", 9}, {"monster_chick_normal", 150}}) {
        stage(classname);
        provoke();
        const MonsterMove* run = monster->monster.currentmove;
        // Called only to learn which move standing uses; the next call of run puts the monster
        // back to running before the frame callback is tried.
        monster->monster.stand(monster);
        const MonsterMove* stand = monster->monster.currentmove;
        monster->monster.run(monster);
        // The move numbers its frames from 0, so the model's frame is turned into an index by
        // taking off the first frame. A fidget is a matter of chance, hence the 200 calls.
        for (int tries = 0; tries < 200; ++tries)
            stand->frames[fidget_frame - stand->first_frame].frame_func(monster);
        EXPECT_EQ(monster->monster.currentmove, run) << classname;
    }
}

using Gunners = Duel;

TEST_F(Gunners, FireEachShotFromAMuzzleOfItsOwn)
{
    face_off("monster_gunner", {});
    ASSERT_TRUE(chooses(monster->monster.attack, 108, 128));
    ASSERT_TRUE(reaches_frame(122));
    // The four grenades must leave muzzles 53 to 56 in order, as the eight shots of the other
    // attack must leave 45 to 52.
    EXPECT_EQ(flashes(), numbers_from(53, 4));

    face_off("monster_gunner", {});
    ASSERT_TRUE(chooses(monster->monster.attack, 137, 143));
    ASSERT_TRUE(reaches_frame(151));
    EXPECT_EQ(flashes(), numbers_from(45, 8));
}

TEST_F(Gunners, ThrowNoGrenadeAtAnEnemyThatIsTooNearTooHighOrBehindCover)
{
    // In the order of the test's name: 90 units away, then raised to 90, then on the far side of
    // the wall. The first two are on the gunner's own side, so cover plays no part in them.
    for (const Vec3 spot : {Vec3{210, 0, 24}, {200, 200, 90}, {0, 0, 24}}) {
        face_off("monster_gunner", {.brushes = WALL});
        place(player, spot);
        // Here all 50 tries must fail to choose the throw.
        EXPECT_FALSE(chooses(monster->monster.attack, 108, 128)) << spot.x;
    }
}

TEST_F(Gunners, LobGrenadesAtAFarPointWhereTheyLastSawTheirEnemy)
{
    // A grenade leaves at 600 along the aim and at 190 to 210 square to it.
    for (const auto& [x, rise] : {std::pair{700.0F, 200.0F}, {180.0F, 425.0F}}) {
        face_off("monster_gunner", {.distance = 1100, .brushes = WALL});
        attack_blind_at({x, 0, monster->s.origin.z});
        ASSERT_TRUE(reaches_frame(112));
        ASSERT_EQ(count("grenade"), 1);
        // One frame of gravity takes 80 off, so 120 and 345 are expected; the margin covers the
        // spread of 10 either way.
        EXPECT_NEAR(find("grenade")->velocity.z, rise - 80, 15) << "after a frame's fall";
    }
}

using Berserkers = Duel;

TEST_F(Berserkers, AreEnragedByWoundsOnlyWhenTheyHaveAnEnemy)
{
    stage("monster_berserk", {.skill = 3, .unseen = true});
    // Leaves 119 of 240 points, just under half, so that only the lack of an enemy holds the rage
    // back.
    hurt(monster, 121);
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_ENRAGED));
    provoke();
    // One more point is enough once there is an enemy, for the health is already low.
    hurt(monster, 1);
    monster->monster.run(monster);
    EXPECT_TRUE(plays(115, 120));
}

TEST_F(Berserkers, InARageStartTheirRunningAttackOverWhileTheEnemyIsInReach)
{
    face_off("monster_berserk", {.distance = 60});
    monster->monster.ai_flags |= AIFLAG_ENRAGED;
    int repeats = 0;
    for (int swings = 0; swings < 50; ++swings) {
        ASSERT_TRUE(reaches_frame(127));
        run_frames();
        // Frame 121 straight after 127 means that the attack began again instead of running on.
        // That is drawn by chance, so only 35 repeats of 50 are asked for.
        repeats += monster->s.frame == 121;
    }
    EXPECT_GE(repeats, 35);
    // Each swing deals 20 to 25 points, so 50 of them come to 1125, give or take 125.
    EXPECT_NEAR(damage_taken(), 50 * 22.5, 50 * 2.5);

    ASSERT_TRUE(reaches_frame(126));
    // Moved out of reach just before the last frame of the attack, the player must make it end in
    // running, from frame 115, and not in another swing.
    place(player, {-200, 0, 24});
    run_frames(2);
    EXPECT_EQ(monster->s.frame, 115);
}

using Gladiators = Duel;

TEST_F(Gladiators, FireAtWhereTheirEnemyWasWhenTheyTookAim)
{
    // The step aside comes after the attack has begun, when the aim is already taken: the shot is
    // fired either way, but hits for 50 only if the player stayed.
    for (const bool steps_aside : {false, true}) {
        face_off("monster_gladiator", {});
        monster->monster.attack(monster);
        if (steps_aside)
            place(player, {0, 64, 24});
        run_frames(5);
        EXPECT_EQ(flashes(), std::vector{61});
        EXPECT_EQ(damage_taken(), steps_aside ? 0 : 50);
    }
}

TEST_F(Gladiators, DoNotShootAtCloseRange)
{
    // Just inside and just outside the limit of 112. At 111 all the tries must fail.
    for (const int distance : {111, 113}) {
        face_off("monster_gladiator", {.distance = distance});
        EXPECT_EQ(chooses(monster->monster.attack, 46, 54), distance > 112);
    }
}

using Brains = Duel;

TEST_F(Brains, DropTheirScreenToPullAVictimInAndThenClawItUnlessTheSkillIsEasy)
{
    for (const int skill : {0, 1}) {
        face_off("monster_brain", {.skill = skill, .distance = 60});
        ASSERT_TRUE(chooses(monster->monster.melee, 71, 87));
        ASSERT_TRUE(reaches_frame(76));
        EXPECT_EQ(monster->monster.power_armor_kind, POWERARMOR_NONE);
        run_frames();
        // Read after a plain frame, because reaches_frame() would put the player back. The brain
        // is at x = 60, so the positive speed draws him towards it.
        EXPECT_GT(player->velocity.x, 300);
        ASSERT_TRUE(reaches_frame(81));
        EXPECT_EQ(monster->monster.power_armor_kind, POWERARMOR_SCREEN);
        // With the screen up again, the claws follow at once, but not at skill 0.
        EXPECT_EQ(plays(53, 70), skill == 1);
    }
}

using Chicks = Duel;

TEST_F(Chicks, AreFireChicksThreeTimesInTenAndThoseDoNotBurn)
{
    std::string squad;
    // Sets them out 64 units apart in rows of 20, so that none starts inside another: number 21
    // stands at (64, 64).
    for (int i = 0; i < 400; ++i)
        squad += "{ classname monster_chick origin \"" + std::to_string(i % 20 * 64) + " " +
                 std::to_string(i / 20 * 64) + " 1\" }\n";
    start(squad);
    int fire_chicks = 0;
    for (const GameEntity* chick : find_all("monster_chick")) {
        fire_chicks += chick->s.skinnum == 2;
        // The skin tells the two kinds apart, and fire chicks must have no burn flags at all.
        EXPECT_EQ(chick->burn_flags, chick->s.skinnum == 2 ? 0U : 0x1418U);
    }
    // Three in ten of 400 are 120, and the margin is nearly five standard deviations of about 9.2.
    EXPECT_NEAR(fire_chicks, 120, 45);
}

TEST_F(Chicks, FireAFlameRocketOnlyAsAFireChickBlindAndStraight)
{
    // Fires one rocket and returns its touch callback, by which the tests tell a plain rocket from
    // a flaming one. Returns null when the frame is not reached or there is not exactly one
    // rocket.
    const auto rocket_of = [&](const char* classname, bool is_blind, const char* brushes = "") -> Touch* {
        face_off(classname, {.skill = 3, .distance = 900, .brushes = brushes});
        if (is_blind)
            attack_blind_at({0, 0, 24});
        else
            monster->monster.attack(monster);
        if (!reaches_frame(13) || count("rocket") != 1)
            return nullptr;
        EXPECT_NEAR(VectorLength(find("rocket")->velocity), 800, 0.1);
        return find("rocket")->touch;
    };

    Touch* const plain = rocket_of("monster_chick_normal", false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(rocket_of("monster_chick_normal", true), plain);
    EXPECT_EQ(rocket_of("monster_chick_fire", false), plain);
    // The straight way, from y = -9 at the muzzle to 0, passes this post at -5.
    EXPECT_EQ(rocket_of("monster_chick_fire", true, "brush 480 -7 0  484 -3 99"), plain);

    // Has to be the last shot fired, since the checks that follow look at the monster that this
    // call staged.
    Touch* const flaming = rocket_of("monster_chick_fire", true);
    EXPECT_TRUE(flaming && flaming != plain);
    EXPECT_NEAR(monster->monster.blind_fire_wait, 6, 0.5);
    ASSERT_TRUE(reaches_frame(27));
    // A single flash by frame 27 shows that the blind shot was not repeated.
    EXPECT_EQ(flashes(), std::vector{57});
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_BLIND_FIRE));
}

} // namespace
