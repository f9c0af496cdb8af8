// The four kinds of soldier on one map of two rooms, through all that a soldier does: it sees and hears,
// patrols, hunts along the player's trail, over steps, a ledge and a lift, ducks and sidesteps real shots,
// fires blind, kills, dies, bursts and comes back.
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/items/noise.h"
#include "game/monsters/ai/senses.h"
#include "tests/monsters/arena.h"

namespace {

// x runs east. The wall at x = 0 parts the west room from the east one, and has a door that rises. In the
// west room a partition at x = -300 leaves a way round at its north end. In the east room: a shallow pool
// before three steps up to a platform whose east side is a ledge 48 high, and in the north-east a gallery
// 208 high with a lift at its west side.
constexpr const char* BARRACKS = R"(
    brush  -16 -2048 0    16 -64 1024
    brush  -16 64 0       16 2048 1024
    brush  -16 -64 128    16 64 1024
    model 1  -16 -64 0    16 64 128
    brush  -320 -2048 0   -300 200 1024
    brush  400 -200 0     900 200 16
    brush  432 -200 16    900 200 32
    brush  464 -200 32    900 200 48
    brush  100 -300 0     380 300 24    water
    brush  1200 600 0     2048 1200 208
    model 2  1072 700 0   1200 828 208
    { classname worldspawn }
    { classname info_player_start origin "-600 0 24" angle 0 }
    { classname func_door model *1 angle -1 }
    { classname func_plat model *2 }
)";

// An origin is 24 above the floor, as in the points on bare ground: the platform's 48 plus 24
// gives 72.
constexpr float ON_PLATFORM = 72; // the origin of a soldier who stands on it
// The gallery's 208 plus the same 24.
constexpr float ON_GALLERY = 232;

// What sets one kind apart from another in these tests; the tests loop over all of KINDS and name
// the kind in a trace, as one failure would otherwise look like the next.
struct Kind {
    const char* classname;
    int health;
    const char* death_sound;
    // Whether it shoots at a place where it no longer sees its enemy.
    bool fires_blind;
};

const Kind KINDS[] = {
    {"monster_soldier_light", 20, "soldier/soldeth2.wav", true},
    {"monster_soldier", 30, "soldier/soldeth1.wav", false},
    {"monster_soldier_ss_normal", 40, "soldier/soldeth3.wav", false},
    {"monster_soldier_tech", 40, "soldier/soldeth3.wav", false},
};

// Uses deploy() in place of the fixture's stage(), which has neither this map nor a say in where
// the player stands.
class Barracks : public Arena {
protected:
    // The tests name these fields in designated initializers, which must keep the order of
    // declaration. By default the soldier looks west, and the player is at the map's start, behind
    // both the partition and the wall.
    struct Post {
        Vec3 soldier;
        float yaw = 180;
        Vec3 player{-600, 0, 24};
        int skill = 1;
        std::string keys; // of the soldier
        std::string entities;
    };

    // Starts the map afresh, so a loop can call it for one kind after another. The soldier is in
    // the map before the player joins.
    void deploy(const Kind& kind, const Post& post)
    {
        set("skill", std::to_string(post.skill));
        // The keys land inside the soldier's braces and the entities after them, so keys are bare
        // pairs while entities need braces of their own.
        start(std::string(BARRACKS) + "{ classname " + kind.classname + " targetname it angle " +
              std::to_string(post.yaw) + " origin \"" + coordinates(post.soldier) + "\" " + post.keys +
              " }\n" + post.entities);
        monster = named("it");
        player = join("Ada");
        player->health = player->max_health = PLAYER_HEALTH;
        // Joining puts the player at the map's one start, so the move to its post has to come
        // after.
        place(player, post.player);
    }

    // Three numbers parted by spaces, the form of an origin in the map text; std::to_string writes
    // 24 as 24.000000.
    static std::string coordinates(Vec3 point)
    {
        return std::to_string(point.x) + " " + std::to_string(point.y) + " " + std::to_string(point.z);
    }

    // Walks the player there, looking where it goes.
    bool walk_player_to(
        Vec3 point, const std::function<void()>& each_frame = [] {})
    {
        controls(player).forwardmove = 200;
        // The callback runs before the turn and the test of distance, so it also sees the frame in
        // which the player arrives. Turning anew at every check corrects any drift from the
        // straight line.
        const bool arrived = run_until([&] {
            each_frame();
            face(player, vectoangles(point - player->s.origin));
            return distance_between(player->s.origin, point) < 24;
        });
        // Also on a failure to arrive, or the player would walk on through whatever the test runs
        // next.
        controls(player).forwardmove = 0;
        return arrived;
    }

    bool is_at(Vec3 point, float within = 48) const
    {
        // Height counts too: a soldier on the floor right below a point on the platform is 48 away
        // from it and fails a limit of 40.
        return distance_between(monster->s.origin, point) < within;
    }
};

TEST_F(Barracks, SoldiersSeeAPlayerAcrossTheRoomAndGoForHim)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        deploy(kind, {.soldier = {800, 600, 24}, .player = {200, 300, 24}});
        ASSERT_TRUE(run_until([&] { return monster->enemy == player; }, 2));
        // Either sound will do, but just one of the two and just once.
        EXPECT_EQ(count_sounds("soldier/solsght1.wav") + count_sounds("soldier/solsrch1.wav"), 1);
        EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }, 20));
    }
}

TEST_F(Barracks, SoldiersHearAShotBehindTheDoorAndGoToSeeWhoFiredIt)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        // The soldier looks east, with its back to the closed door and the player beyond it.
        deploy(kind, {.soldier = {300, 0, 24}, .yaw = 0, .player = {-200, 0, 24}});
        run_seconds(1);
        // Unless it has neither sight of the player nor an enemy by now, what follows would not
        // prove that it heard anything.
        ASSERT_FALSE(visible(monster, player));
        ASSERT_EQ(monster->enemy, nullptr);

        PlayerNoise(player, player->s.origin, NOISE_WEAPON);
        run_frames(2);
        EXPECT_TRUE(has_ai_flag(monster, AIFLAG_HEARD_TARGET));
        EXPECT_TRUE(run_until([&] { return monster->enemy == player; }, 20));
        // It began at x = 300, so it has come at least 200 towards the door.
        EXPECT_LT(monster->s.origin.x, 100);
    }
}

TEST_F(Barracks, SoldiersPatrolThroughThePoolAndUpTheSteps)
{
    // The two corners name each other as targets, so the patrol goes to and fro without end.
    const std::string path = R"(
        { classname path_corner targetname pool target top origin "200 0 24" }
        { classname path_corner targetname top target pool origin "700 0 72" })";
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        deploy(kind, {.soldier = {-200, 0, 24}, .yaw = 0, .keys = "target pool", .entities = path});
        // Otherwise the sight of the player would end the patrol.
        player->flags |= ENTFLAG_NOTARGET;
        ASSERT_TRUE(run_until([&] { return is_at({200, 0, 24}, 40); }, 30)) << "through the door";
        EXPECT_GE(count_sounds("player/watr_in.wav"), 1);
        ASSERT_TRUE(run_until([&] { return is_at({700, 0, ON_PLATFORM}, 40); }, 45));
        // Taken on the platform, so that the last check counts a new splash on the way back and
        // not those of the way out.
        const int splashes = count_sounds("player/watr_in.wav");
        EXPECT_GE(count_sounds("player/watr_out.wav"), 1);
        EXPECT_TRUE(run_until([&] { return is_at({200, 0, 24}, 40); }, 45));
        EXPECT_GT(count_sounds("player/watr_in.wav"), splashes);
    }
}

TEST_F(Barracks, SoldiersFollowThePlayersTrailThroughTheDoorAndRoundThePartition)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        deploy(kind, {.soldier = {400, 500, 24}, .yaw = 225, .player = {100, 0, 24}});
        ASSERT_TRUE(run_until([&] { return monster->enemy == player; }, 2));
        // It looks on while the player goes, but neither moves nor fires.
        monster->monster.move_scale = 0;
        // Far later than the test lasts. It stays so after the soldier may walk again, which
        // leaves it nothing to do but follow.
        monster->monster.next_attack_time = 1000;
        // Through the door, north past the partition's end at y = 200, west, then south behind it.
        // A straight line from soldier to player would run into walls.
        for (const Vec3 corner : {Vec3{-150, 0, 24}, {-150, 400, 24}, {-500, 400, 24}, {-500, -300, 24}})
            ASSERT_TRUE(walk_player_to(corner));
        // The trail matters only if the player is really out of sight.
        ASSERT_FALSE(visible(monster, player));

        monster->monster.move_scale = 1.2F;
        ASSERT_TRUE(run_until([&] { return has_ai_flag(monster, AIFLAG_SIGHT_LOST); }, 2));
        EXPECT_TRUE(run_until([&] { return visible(monster, player); }, 30));
        EXPECT_LT(monster->s.origin.x, 0) << "it came through the door";
        EXPECT_GT(monster->s.origin.y, 150) << "and went round the partition";
    }
}

TEST_F(Barracks, SoldiersJumpDownTheLedgeAndRideTheLiftToReachThePlayer)
{
    struct Way {
        const char* name;
        Vec3 soldier;
        float yaw;
        Vec3 player;
    };
    // From 72 down to 24 at the ledge, and from 24 up to 232 at the lift, whose middle is at y =
    // 764 like both posts.
    const Way ways[] = {{"the ledge", {850, 0, ON_PLATFORM}, 0, {1100, 0, 24}},
                        {"the lift", {1000, 764, 24}, 0, {1300, 764, ON_GALLERY}}};
    for (const Kind& kind : KINDS) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(kind.classname) + " by " + way.name);
            deploy(kind, {.soldier = way.soldier, .yaw = way.yaw, .player = way.player});
            provoke();
            // It is not to stand and shoot from where it is.
            monster->monster.next_attack_time = 1000;
            // Height alone decides: it must match the player's origin to within 2, which neither
            // starting post does.
            EXPECT_TRUE(run_until([&] { return std::abs(monster->s.origin.z - way.player.z) < 2; }, 30));
        }
    }
}

TEST_F(Barracks, SoldiersDuckAShotAtTheHeadAndSidestepOneAtTheLegs)
{
    for (const Kind& kind : KINDS) {
        for (const bool at_head : {true, false}) {
            SCOPED_TRACE(std::string(kind.classname) + (at_head ? " at the head" : " at the legs"));
            // Both stand at y = 500, so the shot flies along x and a sidestep shows as a change of
            // y.
            deploy(kind, {.soldier = {400, 500, 24}, .player = {100, 500, 24}, .skill = 3});
            ASSERT_TRUE(run_until([&] { return monster->enemy == player; }, 2));
            // A tap before the weapon is ready would fire no shot to dodge.
            ASSERT_TRUE(run_until([&] { return player->client->weapstate == WEAPSTATE_READY; }));
            aim_at(player, monster->s.origin + Vec3{0, 0, at_head ? 24.0F : -16.0F});
            const float start_y = monster->s.origin.y;
            tap_attack(player);
            // At this skill a duck lasts no longer than the shot's flight.
            EXPECT_EQ(has_ai_flag(monster, AIFLAG_CROUCHED), at_head);
            run_frames(3);
            // More than 8 sideways counts as a sidestep; a soldier that ducks must stay within
            // that.
            EXPECT_EQ(std::abs(monster->s.origin.y - start_y) > 8, !at_head);
        }
    }
}

TEST_F(Barracks, SoldiersWithBlastersAloneFireBlindAfterAPlayerWhoSlippedThroughTheDoor)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        deploy(kind, {.soldier = {700, 0, ON_PLATFORM}, .player = {100, 0, 24}});
        ASSERT_TRUE(run_until([&] { return monster->enemy == player; }, 2));

        int blind_shots = 0;
        std::size_t shots = 0;
        // Adds the shots fired since the last call, if the soldier is now firing blind and cannot
        // see the player.
        const auto count_blind_shots = [&] {
            if (has_ai_flag(monster, AIFLAG_BLIND_FIRE) && !visible(monster, player))
                blind_shots += static_cast<int>(flashes().size() - shots);
            // Updated whether or not the shots were blind. With three aimed shots and then a blind
            // one, 4 - 3 adds one; without this line the aimed ones would be added as well.
            shots = flashes().size();
        };
        ASSERT_TRUE(walk_player_to({-100, 0, 24}, count_blind_shots));
        // North along the far side of the wall, out of the doorway's line.
        ASSERT_TRUE(walk_player_to({-100, 300, 24}, count_blind_shots));
        for (int frame = 0; frame < 30; ++frame) {
            run_frames();
            count_blind_shots();
        }
        EXPECT_EQ(blind_shots > 0, kind.fires_blind);
    }
}

TEST_F(Barracks, SoldiersKillAPlayer)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.classname);
        deploy(kind, {.soldier = {700, 0, ON_PLATFORM}, .player = {200, 100, 24}});
        // Few enough points to lose within the minute, unlike PLAYER_HEALTH.
        player->health = 30;
        EXPECT_TRUE(run_until([&] { return player->health <= 0; }, 60));
    }
}

TEST_F(Barracks, SoldiersDieOrAreGibbedAndComeBackAtTheHardestSkill)
{
    for (const Kind& kind : KINDS) {
        for (const bool gibbed : {false, true}) {
            SCOPED_TRACE(std::string(kind.classname) + (gibbed ? " gibbed" : " shot in the head"));
            const Vec3 post{1000, -300, 24};
            deploy(kind, {.soldier = post, .player = {-600, 0, 24}, .skill = 3});
            // A soldier that came back and saw the player could leave its post before the check.
            player->flags |= ENTFLAG_NOTARGET;
            // It dies away from where it was spawned, so that its return to the post cannot be
            // mistaken for rising where it fell.
            place(monster, {600, -500, 24});

            // Health less the limit brings it exactly to the limit: 20 points and a limit of -30
            // would take 50.
            const int damage = gibbed ? monster->health - monster->gib_limit : monster->health;
            // Not by way of slay() or gib(), which strike at the origin: this blow lands at the
            // eyes, for the death by a shot in the head.
            T_Damage(monster, {.point = eye_position(monster), .damage = damage, .flags = DMGFLAG_NO_ARMOR});
            if (gibbed) {
                EXPECT_TRUE(is_gibbed());
                EXPECT_EQ(count_sounds("misc/udeath.wav"), 1);
            } else {
                EXPECT_EQ(count_sounds(kind.death_sound), 1);
                ASSERT_TRUE(run_until([&] { return is_corpse(); }, 5));
            }
            ASSERT_TRUE(run_until([&] { return monster->health > 0; }, 91));
            EXPECT_EQ(monster->health, kind.health);
            EXPECT_TRUE(is_at(post, 1));
            // The trail of gibs must not outlive the return.
            EXPECT_FALSE(is_gibbed());
        }
    }
}

} // namespace
