// The bosses: the tanks and the Korthal, the flying boss, the supertank, Ruza and the Ruvuva, and the statue.
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ruvuva.h"
#include "tests/monsters/arena.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

// Many of these tests call an attack or a frame's callback directly instead of waiting for the
// boss to get there, so that hundreds of choices can be counted without running the game.
class Bosses : public Arena {
protected:
    // Asks for an attack over and over, with no frame run in between, until chance picks the
    // wanted move. The bound turns a move that is never picked into a failure instead of an
    // endless loop.
    void attack_until_it_plays(int first_frame, int last_frame)
    {
        provoke();
        for (int tries = 0; tries < 200 && !plays(first_frame, last_frame); ++tries)
            monster->monster.attack(monster);
        ASSERT_TRUE(plays(first_frame, last_frame));
    }

    // The Ruvuva has no class of its own in maps: it comes out of a dying Ruza.
    void stage_ruvuva(const Setting& setting = {})
    {
        // Ruza is staged just to throw out its rider and is then freed, which leaves one boss on
        // the map. The pointer must be set anew after that, as the old one refers to a freed
        // entity.
        stage("monster_ruza", setting);
        RuvuvaToss(monster);
        G_FreeEdict(monster);
        // It is thrown through the air, and its tests begin with it on its feet.
        ASSERT_TRUE(
            run_until([&] { return find("monster_ruvuva") && find("monster_ruvuva")->groundentity; }));
        monster = find("monster_ruvuva");
        place(monster, {600, 0, monster->s.origin.z}); // its shots take a while to arrive
    }

    // It has the player for its enemy, but takes no steps, and the player stays where it is.
    bool reaches_frame(int frame)
    {
        monster->monster.move_scale = 0;
        // The player is put back at every check, which undoes any push from a blow and keeps the
        // aim the same.
        return run_until([&] {
            place(player, {0, 0, STANDING_Z});
            return monster->s.frame == frame;
        });
    }

    // The frame callback of the current move.
    Think* callback_on(int frame) const
    {
        // The frame must belong to the current move, as it becomes an index: 138 in the move 136
        // to 144 is entry 2.
        const MonsterMove* move = monster->monster.currentmove;
        return move->frames[frame - move->first_frame].frame_func;
    }
};

TEST_F(Bosses, AKorthalFiresASalvoOfThreeAndOneShotgunBlastAPass)
{
    // At this distance it launches rockets; closer, below, it fires the shotgun.
    stage("monster_korthal", {.distance = 900});
    attack_until_it_plays(115, 135);
    ASSERT_TRUE(run_until([&] { return plays(145, 167); }));
    EXPECT_EQ(flashes(), (std::vector{23, 24, 25}));

    // A new stage also starts the record of flashes over, so the salvo's three are not in the list
    // below.
    stage("monster_korthal");
    attack_until_it_plays(55, 70);
    ASSERT_TRUE(run_until([&] { return plays(71, 76); }));
    EXPECT_EQ(flashes(), std::vector{1});
}

TEST_F(Bosses, AKorthalChoosesAmongFourRocketsAndAimsThePerforatingOnesHigh)
{
    // Fires one frame's shot 400 times over. As no game frame runs meanwhile, the rockets stay
    // where they were launched and can all be counted.
    const auto fire_rockets = [&](const char* classname) {
        stage(classname, {.distance = 900});
        attack_until_it_plays(115, 135);
        // Ends the wind-up at once, which leads into the move that fires.
        monster->monster.currentmove->on_end(monster);
        ASSERT_TRUE(plays(136, 144));
        monster->s.frame = 138;
        for (int shot = 0; shot < 400; ++shot)
            callback_on(138)(monster);
    };

    fire_rockets("monster_tank_normal");
    ASSERT_EQ(count("rocket"), 400);
    // Rockets of different kinds can share a class name, so the touch function tells them apart.
    Touch* const plain = find("rocket")->touch;
    for (const GameEntity* rocket : find_all("rocket"))
        EXPECT_EQ(rocket->touch, plain);

    fire_rockets("monster_korthal");
    std::map<Touch*, int> rockets;
    for (const GameEntity* rocket : find_all("rocket"))
        ++rockets[rocket->touch];
    ASSERT_EQ(rockets.size(), 2U);
    // Four kinds with equal chances make 100 of each in 400. The spread is about 9, so 35 is
    // ample.
    for (const auto& [touch, number] : rockets)
        EXPECT_NEAR(number, 100, 35);
    EXPECT_NEAR(count("homing"), 100, 35);
    EXPECT_NEAR(count("perforator"), 100, 35);
    EXPECT_EQ(count("rocket") + count("homing") + count("perforator"), 400);
    EXPECT_EQ(flashes(), std::vector<int>(400, 23));

    // The player stands still, so each flies at its eye (46 up) or at its feet (1 up).
    int at_the_feet = 0;
    // The height at which a rocket crosses x = 0, where the player stands. From x = 870 and z = 60
    // at a velocity of -800 along x and -50 along z, it has fallen 50 * 870 / 800 = 54 by then and
    // arrives at 6, which counts as the feet.
    for (const GameEntity* rocket : find_all("rocket"))
        at_the_feet +=
            rocket->s.origin.z + rocket->velocity.z * rocket->s.origin.x / -rocket->velocity.x < 10;
    EXPECT_GT(at_the_feet, 10);
    // The perforators go for the eye without exception.
    for (const GameEntity* rocket : find_all("perforator"))
        EXPECT_NEAR(rocket->s.origin.z + rocket->velocity.z * rocket->s.origin.x / -rocket->velocity.x, 46,
                    1);
}

TEST_F(Bosses, OnlyAKorthalStrikesALivingEnemyAndAfterAStrikeATankLooksForItAgain)
{
    // The player is out of its sight, so that it cannot simply find it again.
    for (const char* classname : {"monster_tank_normal", "monster_korthal"}) {
        stage(classname, {.distance = 60, .unseen = true});
        provoke();
        int strikes = 0;
        // Each call chooses afresh, whatever move the last one set.
        for (int tries = 0; tries < 200; ++tries) {
            monster->monster.attack(monster);
            strikes += plays(77, 114);
        }
        // The Korthal strikes in about half of the 200 tries.
        EXPECT_NEAR(strikes, classname == std::string_view("monster_korthal") ? 100 : 0, 30) << classname;
    }

    // Goes on with the Korthal, the last one the loop staged.
    for (int tries = 0; tries < 50 && !plays(77, 114); ++tries)
        monster->monster.attack(monster);
    // The frame in which the blow lands.
    ASSERT_TRUE(reaches_frame(103));
    EXPECT_GE(damage_taken(), 90);
    EXPECT_LE(damage_taken(), 109);
    EXPECT_EQ(count_sounds("tank/tnkatck5.wav"), 1);
    ASSERT_TRUE(run_until([&] { return !plays(77, 114); }));
    // With the player unseen, a lost enemy stays lost long enough to be noticed here.
    EXPECT_EQ(monster->enemy, nullptr);

    stage("monster_tank_normal", {.distance = 60});
    provoke();
    // Any tank strikes an enemy that is already dead if it is relentless, and gives up that state
    // as it does so.
    player->health = -1;
    monster->monster.ai_flags |= AIFLAG_RELENTLESS;
    monster->monster.attack(monster);
    EXPECT_TRUE(plays(77, 114));
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_RELENTLESS));
}

TEST_F(Bosses, ATankFiresBlindToTheLeftOrRightOfABlockedLineButNotThroughAWall)
{
    // Sets the mode and the remembered point by hand, so that the shot does not depend on how the
    // tank came to lose its enemy.
    const auto fire_blind = [&](const char* brushes) {
        stage("monster_tank_normal", {.brushes = brushes});
        provoke();
        monster->monster.attack_mode = ATTACKMODE_BLIND;
        monster->monster.blind_fire_point = {0, 0, 24};
        monster->monster.attack(monster);
        ASSERT_TRUE(plays(136, 144));
        // One frame past 138, where the first tube fires, so that shot has been made or withheld
        // by now.
        ASSERT_TRUE(reaches_frame(139));
    };

    // This wall spans the whole width, so the lines to the left and right are blocked as well as
    // the straight one.
    fire_blind("brush 140 -2048 0  160 2048 1024");
    EXPECT_EQ(count("rocket"), 0);
    EXPECT_TRUE(flashes().empty());

    // The straight line from the first tube, at y = 18, to the point passes this post; the one to 20 units
    // on the tank's left does not.
    fire_blind("brush 148 5 0  152 13 99");
    ASSERT_EQ(count("rocket"), 1);
    const GameEntity* rocket = find("rocket");
    // The tank faces west, so its left is towards negative y: the rocket's line crosses x = 0 at
    // -20.
    EXPECT_NEAR(rocket->s.origin.y + rocket->velocity.y * rocket->s.origin.x / -rocket->velocity.x, -20, 1);
    EXPECT_EQ(flashes(), std::vector{23});
}

TEST_F(Bosses, ATankSweepsItsMachineGunFromItsLeftToItsRightAndBack)
{
    stage("monster_tank_normal");
    attack_until_it_plays(168, 196);
    monster->s.angles[YAW] = 0; // away from the player, who is then in no bullet's way
    std::vector<int> offsets;   // degrees to the left of its facing, to the nearest step of 8
    std::vector<int> numbers;
    for (int frame = 173; frame <= 191; ++frame) {
        // The callback works from the frame the monster is on, so the two have to agree.
        monster->s.frame = frame;
        callback_on(frame)(monster);
        // From the muzzle to where the bullet struck, which is the way it flew. Flash numbers run
        // with the frames: 173 uses 4 and 191 uses 22.
        const Vec3 way = temp_entities(TEMP_GUNSHOT).back().position(2) - muzzle_point(monster, frame - 169);
        // Facing 0, the angle of the flight is itself the offset. Rounding to steps of 8 absorbs
        // the scatter of the bullets: 38.6 / 8 rounds to 5, which gives 40.
        offsets.push_back(8 * static_cast<int>(std::lround(std::atan2(way.y, way.x) * 180 /
                                                           std::numbers::pi_v<float> / 8)));
        numbers.push_back(frame - 169);
    }
    // The turn comes at -32 in frame 182; that end is passed once and both 40s are kept.
    EXPECT_EQ(offsets,
              (std::vector{40, 32, 24, 16, 8, 0, -8, -16, -24, -32, -24, -16, -8, 0, 8, 16, 24, 32, 40}));
    EXPECT_EQ(flashes(), numbers);
}

TEST_F(Bosses, ATankStopsFiringBlindWhenItFindsANewEnemy)
{
    stage("monster_tank_normal");
    provoke();
    monster->monster.attack_mode = ATTACKMODE_BLIND;
    monster->monster.attack(monster);
    ASSERT_TRUE(has_ai_flag(monster, AIFLAG_BLIND_FIRE));
    // The same enemy found again is enough to end it.
    provoke();
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_BLIND_FIRE));
}

TEST_F(Bosses, TheFlyingBossAimsItsThirdRocketWhereAPlayerWillBe)
{
    stage("monster_boss2", {.distance = 772});
    // No frame runs before the shots, so the player has this speed but has not yet moved.
    player->velocity = {0, 300, 0};
    attack_until_it_plays(89, 109);
    place(monster, {772, -8, 14}); // the third tube is 750 units, or a second, from the player
    const MonsterMove* move = monster->monster.currentmove;
    // Whether it leads its target is left to chance, and the console tells when it did. The loop
    // stops right after that salvo, which leaves its rockets the last in the list.
    for (int tries = 0; tries < 20 && console().find("predictive fire") == std::string::npos; ++tries)
        move->frames[101 - move->first_frame].frame_func(monster);

    const std::vector<GameEntity*> rockets = find_all("rocket");
    ASSERT_GE(rockets.size(), 4U);
    // The last but one of a salvo of four is the third. In the second of its flight the player
    // covers 300, and the tube lies 16 to the side, hence 316; the speed stays 750 along that
    // line.
    EXPECT_TRUE(is_near(rockets.end()[-2]->velocity, normalized({-750, 316, 0}) * 750, 1));
}

TEST_F(Bosses, RuzaExplodesAndThrowsOutTheRuvuvaWhoFightsAndLeavesItsTorso)
{
    stage("monster_ruza", {.distance = 600});
    slay();
    ASSERT_TRUE(run_until([&] { return monster->s.frame == 79; }));
    // Seven frames bring no rider and the eighth does, so the moment is fixed to the frame.
    run_frames(7);
    EXPECT_EQ(count("monster_ruvuva"), 0);
    run_frames();
    monster = find("monster_ruvuva");
    ASSERT_TRUE(monster);
    // Forward, as Ruza faces west, and upwards.
    EXPECT_TRUE(is_near(monster->velocity, {-400, 0, 200}, 1));
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 8);
    EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }, 60));

    slay();
    ASSERT_TRUE(run_until([&] { return is_corpse(); }, 11));
    // The torso has no class name to find it by, so it is known by the sound it makes.
    const auto others = find_all("noclass");
    EXPECT_EQ(std::ranges::count_if(
                  others, [&](GameEntity* ent) { return sound_name(ent->s.sound) == "ruvuva/spine.wav"; }),
              1);
    gib();
    EXPECT_FALSE(is_gibbed()) << "health stops at -999, short of its gib limit";
    // Ruza and its rider count as separate kills.
    EXPECT_EQ(level.monsters_killed, 2);
}

TEST_F(Bosses, TheRuvuvaSweepsItsHyperblasterInFromTheLeftThenFromTheRight)
{
    stage_ruvuva();
    attack_until_it_plays(209, 234);
    monster->monster.move_scale = 0;
    // A bolt that flies for several frames would be found again in each, so its offset is taken
    // when it is first seen.
    std::set<const GameEntity*> seen;
    std::vector<int> offsets; // degrees to the left of its facing
    for (int step = 0; step < 30 && plays(209, 234); ++step) {
        run_frames();
        for (const GameEntity* bolt : find_all("bolt")) {
            // Adding 180 before anglemod and taking it off after brings the difference into -180
            // to 180. Facing 180, a bolt that flies at -100 gives anglemod(-100) = 260 and so 80
            // to the left, not -280.
            if (seen.insert(bolt).second)
                offsets.push_back(
                    static_cast<int>(std::lround(anglemod(std::atan2(bolt->velocity.y, bolt->velocity.x) *
                                                              180 / std::numbers::pi_v<float> -
                                                          monster->s.angles[YAW] + 180) -
                                                 180)));
        }
    }
    EXPECT_EQ(offsets,
              (std::vector{80, 70, 60, 50, 40, 30, 20, 10, 0, -70, -60, -50, -40, -30, -20, -10, 0}));
    // Nine bolts from the left and eight from the right.
    EXPECT_EQ(flashes(), std::vector<int>(17, 102));
}

TEST_F(Bosses, TheRuvuvaFiresItsRailWhereItsEnemyWasAFrameBefore)
{
    for (const bool steps_aside : {false, true}) {
        stage_ruvuva();
        attack_until_it_plays(235, 250);
        // By this frame the aim is fixed, so a step aside now must come too late to draw the shot
        // after it.
        ASSERT_TRUE(reaches_frame(242));
        if (steps_aside)
            place(player, {0, 64, STANDING_Z});
        run_frames(2);
        EXPECT_EQ(flashes(), std::vector{119});
        // A player who stays is hit where it was aimed at; 64 to the side the rail misses.
        EXPECT_EQ(damage_taken(), steps_aside ? 0 : 50);
        EXPECT_EQ(count_sounds("ruvuva/rail_up.wav"), 1);
    }

    // Its other big shot, fired from the same distance by a move of its own.
    stage_ruvuva();
    attack_until_it_plays(201, 208);
    ASSERT_TRUE(reaches_frame(205));
    EXPECT_EQ(count("bfg blast"), 1);
    EXPECT_EQ(flashes(), std::vector{101});
}

// Each row: what one blow does to a boss that is at rest and due for pain.
struct PainRow {
    const char* classname;
    int damage;
    int first_frame = 0; // of the pain; 0 for none
    int last_frame = 0;
    // The share of blows that bring on this very pain, not pain of some kind.
    float chance = 1;
    int skill = 1;
    int frame = -1; // that it is on; -1 for that of its rest
    const char* sound = nullptr;
};

TEST_F(Bosses, FlinchOnlyAtBlowsAboveTheirThresholds)
{
    // Rows come in pairs on either side of a threshold: a tank hit for 30 may shrug it off, at 31
    // it always flinches, and 61 brings the long pain that 60 does not.
    const PainRow rows[] = {
        {"monster_tank_normal", 10, 0, 0, 0},
        {"monster_tank_normal", 30, 197, 200, 0.2F},
        {"monster_tank_normal", 31, 201, 205},
        {"monster_tank_normal", 60, 201, 205},
        {"monster_tank_normal", 61, 206, 221},
        {"monster_tank_normal", 61, 0, 0, 0, 3},
        {"monster_korthal", 61, 0, 0, 0, 2, 120},
        {"monster_korthal", 61, 0, 0, 0, 2, 60},
        {"monster_korthal", 61, 206, 221, 1, 2, 71},
        {"monster_ruza", 40, 81, 83, 0.4F},
        {"monster_ruza", 41, 81, 83},
        {"monster_ruza", 50, 81, 83},
        {"monster_ruza", 51, 84, 86},
        {"monster_ruza", 100, 84, 86},
        {"monster_ruza", 101, 87, 111, 0.3F},
        {"monster_ruza", 41, 0, 0, 0, 3},
        {"monster_ruvuva", 25, 379, 382, 0.8F},
        {"monster_ruvuva", 26, 379, 382},
        {"monster_ruvuva", 41, 383, 386},
        {"monster_ruvuva", 110, 383, 386},
        {"monster_ruvuva", 111, 387, 413, 0.6425F},
        {"monster_ruvuva", 150, 387, 413, 0.6425F},
        {"monster_ruvuva", 151, 0, 0, 0},
        {"monster_ruvuva", 26, 0, 0, 0, 3},
        {"monster_boss2", 9, 128, 131, 1, 1, -1, "bosshovr/bhvpain3.wav"},
        {"monster_boss2", 10, 128, 131, 1, 1, -1, "bosshovr/bhvpain1.wav"},
        {"monster_boss2", 29, 128, 131, 1, 1, -1, "bosshovr/bhvpain1.wav"},
        {"monster_boss2", 30, 110, 127, 1, 3, -1, "bosshovr/bhvpain2.wav"},
    };
    // With this many, a share strays by some 0.016 at most, so the tolerance of 0.07 is over four
    // times that.
    constexpr int TRIALS = 1000;
    for (const PainRow& row : rows) {
        if (row.classname == std::string_view("monster_ruvuva"))
            stage_ruvuva({.skill = row.skill, .unseen = true});
        else
            stage(row.classname, {.skill = row.skill, .unseen = true});
        const Saved<const MonsterMove> rest = monster->monster.currentmove;
        int flinches = 0;
        for (int trial = 0; trial < TRIALS; ++trial) {
            // Every trial starts from the same rest. Without the reset of the pain time, the first
            // flinch would silence the ones after it.
            monster->monster.currentmove = rest;
            monster->next_pain_time = 0;
            if (row.frame >= 0)
                monster->s.frame = row.frame;
            // Calls the reaction alone, past T_Damage, so the boss loses no health over a thousand
            // blows.
            monster->pain(monster, world(), 0, row.damage);
            flinches += row.first_frame ? plays(row.first_frame, row.last_frame)
                                        : monster->monster.currentmove != rest;
        }
        // What is certain or impossible must hold in all trials, with no tolerance.
        const float tolerance = row.chance == 0 || row.chance == 1 ? 0 : 0.07F;
        EXPECT_NEAR(static_cast<float>(flinches) / TRIALS, row.chance, tolerance)
            << row.classname << " hit for " << row.damage << " at skill " << row.skill;
        if (row.sound) {
            EXPECT_EQ(count_sounds(row.sound), TRIALS) << row.damage;
        }
    }
}

TEST_F(Bosses, ASupertankBurstsAfterEightExplosionsInTwoSquaresAroundIt)
{
    stage("monster_supertank", {.unseen = true});
    slay();
    ASSERT_TRUE(run_until([&] { return monster->s.frame == 121; }, 3));
    // The blasts are placed around the body, so its origin is kept before it bursts.
    const Vec3 body = monster->s.origin;
    run_frames(7);
    EXPECT_FALSE(is_gibbed());
    run_frames();
    EXPECT_TRUE(is_gibbed());

    const std::vector<host::Message> blasts = temp_entities(TEMP_EXPLOSION1);
    // The inner square and then the outer one, in the order of the blasts. The outer corners are
    // not visited in the order of the inner ones, and the loop compares step by step.
    constexpr float CORNERS[][2] = {{-24, -24}, {24, 24}, {24, -24}, {-24, 24},
                                    {-48, -48}, {48, 48}, {-48, 48}, {48, -48}};
    // Fatal, because the loop below indexes both lists by the same step.
    ASSERT_EQ(blasts.size(), std::size(CORNERS));
    for (std::size_t step = 0; step < blasts.size(); ++step) {
        const Vec3 offset = blasts[step].position(2) - body;
        EXPECT_NEAR(offset.x, CORNERS[step][0], 0.125F) << step;
        EXPECT_NEAR(offset.y, CORNERS[step][1], 0.125F) << step;
        EXPECT_TRUE(offset.z > 23.8F && offset.z < 39.2F) << step << ": " << offset.z;
    }
}

TEST_F(Bosses, ASupertankFlinchesDuringItsRocketsOnlyBelowTheHardSkill)
{
    // At skill 2 the frames 20 to 33 are proof against pain, tested at both ends, and 34 is the
    // first that is not.
    const struct {
        int skill;
        int frame;
        bool flinches;
    } cases[] = {{1, 25, true}, {2, 20, false}, {2, 33, false}, {2, 34, true}};
    for (const auto& [skill, frame, flinches] : cases) {
        stage("monster_supertank", {.skill = skill, .unseen = true});
        attack_until_it_plays(20, 46);
        monster->s.frame = frame;
        hurt(monster, 30); // too hard a blow to be shrugged off by chance
        // A flinch shows twice, in the time set for the next pain and in the move; a blow that is
        // ignored must leave both alone.
        EXPECT_EQ(monster->next_pain_time > level.level_time, flinches) << skill << " " << frame;
        EXPECT_EQ(plays(172, 175), flinches) << skill << " " << frame;
    }
}

TEST_F(Bosses, TheRuvuvaLeapsOutOfTheExplodingRuzaWhicheverSlotItTakes)
{
    for (const bool takes_a_lower_slot : {false, true}) {
        stage("monster_ruza", {.distance = 600});
        monster->monster.move_scale = 0;
        // Freeing an entity in a lower slot leaves room for the rider there, ahead of Ruza.
        // Without that it gets a slot above.
        if (takes_a_lower_slot) {
            GameEntity* spot = find("info_player_start");
            ASSERT_LT(slot_of(spot), slot_of(monster));
            G_FreeEdict(spot);
        }
        slay();
        ASSERT_TRUE(run_until([&] { return find("monster_ruvuva"); }));
        const GameEntity* rider = find("monster_ruvuva");
        // Makes sure the case is the one meant, or both rounds could test the same order.
        EXPECT_EQ(slot_of(rider) < slot_of(monster), takes_a_lower_slot);
        run_frames(4);
        // Thrown from x = 600, it must have got more than 100 forward and not be stuck in the
        // explosion.
        EXPECT_LT(rider->s.origin.x, 500) << takes_a_lower_slot;
    }
}

TEST_F(Bosses, TheStatueLoopsUntilItIsTeleportedAway)
{
    stage("monster_boss3_stand");
    // The last frame of the loop; the next one is its first, 414.
    ASSERT_TRUE(run_until([&] { return monster->s.frame == 473; }));
    run_frames();
    EXPECT_EQ(monster->s.frame, 414);
    monster->use(monster, player, player);
    // The entity itself is freed, not merely hidden.
    EXPECT_FALSE(monster->inuse);
    EXPECT_EQ(count_temp_entities(TEMP_BOSS_TELEPORT), 1);
}

} // namespace
