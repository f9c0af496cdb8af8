// How things fly, bounce, fall, slide, float and ride, how brushes push, and how homing missiles steer.
#include "game/core/entities.h"
#include "game/core/motion.h"
#include "tests/support/scene.h"

namespace {

void note_block(GameEntity* self, GameEntity* other)
{
    self->enemy = other;
}

// Frees its entity in the middle of a move, so that a test can see whether physics still writes to
// the slot afterwards.
void vanish_on_touch(GameEntity* self, GameEntity*, const Contact&)
{
    G_FreeEdict(self);
}

// Entities are built by hand here instead of from map text. A frame lasts 0.1 s and gravity is
// 800, so an unscaled fall gains 80 units a second in each frame; most of the expected numbers
// rest on that.
class Physics : public Scene {
protected:
    // The box is a cube centred on the origin, or a single point when half_size stays 0.
    GameEntity* body(MoveType type, Vec3 origin, Vec3 velocity = {}, float half_size = 0)
    {
        GameEntity* ent = G_Spawn();
        ent->movetype = type;
        ent->solid = SOLIDITY_BOX;
        ent->clipmask = CLIPMASK_SHOT;
        ent->maxs = Vec3{1, 1, 1} * half_size;
        ent->mins = -ent->maxs;
        place(ent, origin);
        ent->velocity = velocity;
        return ent;
    }

    GameEntity* brush(MoveType type, const char* model, Vec3 velocity = {})
    {
        GameEntity* ent = body(type, {}, velocity);
        ent->solid = SOLIDITY_BRUSH;
        ent->blocked = saved<note_block>;
        // For a brush model this call replaces the point-sized box from body() with the model's
        // own and links the entity, so the solidity has to be set before it.
        gi.setmodel(ent, model);
        return ent;
    }
};

TEST_F(Physics, AThrownThingFallsSplashesAndComesToRest)
{
    start("brush -100 -100 -8  100 100 50  water");
    GameEntity* stone = body(MOVE_TOSS, {0, 0, 100}, {10, 0, 0});
    stone->gravity_scale = 0.5F;
    // The scale of 0.5 acts for one frame: the fall gains 40 in the first and the full 80 in the
    // second, so z goes from 100 to 96 to 84.
    run_frames(2); // 40 and then 120 units a second
    EXPECT_TRUE(is_near(stone->s.origin, {2, 0, 84}));

    run_seconds(1);
    EXPECT_EQ(stone->groundentity, world());
    EXPECT_EQ(stone->velocity, Vec3{});
    EXPECT_EQ(stone->water_depth, DEPTH_FEET);
    EXPECT_EQ(count_sounds("misc/h2ohit1.wav"), 1);
}

TEST_F(Physics, ABounceHalvesTheFallUntilItIsTooSlow)
{
    start();
    // Gravity acts before the bounce. The fast one hits the floor at 80 + 80 = 160 and leaves it
    // at 80; the slow one hits at 110, and the 55 left to it is too little to leave the ground.
    const GameEntity* fast = body(MOVE_BOUNCE, {0, 0, 1}, {0, 0, -80});
    const GameEntity* slow = body(MOVE_BOUNCE, {50, 0, 1}, {0, 0, -30});
    run_frames(1);
    EXPECT_EQ(fast->velocity, (Vec3{0, 0, 80}));
    EXPECT_EQ(slow->groundentity, world());
}

TEST_F(Physics, AWallBounceKeepsTheSpeedAndTurnsTheNose)
{
    start();
    // The wall at x = 2048 is 8 units away and the frame's move is 30 in x, so the bolt meets it
    // within this one frame.
    const GameEntity* bolt = body(MOVE_WALLBOUNCE, {2040, 0, 100}, {300, 400, 0});
    run_frames(1);
    EXPECT_TRUE(is_near(bolt->velocity, {-300, 400, 0}));
    // The direction (-300, 400) lies at 126.87 degrees, and the angle is cut to whole degrees.
    EXPECT_EQ(bolt->s.angles, (Vec3{0, 126, 0}));
}

TEST_F(Physics, AHomingMissileTurnsToDecoysUnlessAMonsterFiredIt)
{
    start();
    body(MOVE_NONE, {300, 400, 500})->flags = ENTFLAG_DECOY;
    const GameEntity* missile = body(MOVE_HOMING, {0, 0, 500}, {100, 0, 0});
    GameEntity* monsters = body(MOVE_HOMING, {0, 50, 500}, {100, 0, 0});
    // A bare entity as the owner makes this a monster's missile; the other one has no owner and
    // may turn.
    monsters->owner = G_Spawn();
    run_frames(1);

    // (0.6, 0.8) - (1, 0) has length 0.894: a fifth of its direction is (-0.089, 0.179).
    EXPECT_TRUE(is_near(missile->velocity, {91.06F, 17.89F, 0}));
    // The missile has moved 10 straight ahead, so the new velocity first counts in the next frame.
    // The turn also costs speed, as the sum of the two directions is not brought back to length 1.
    EXPECT_TRUE(is_near(missile->s.origin, {10, 0, 500}));
    EXPECT_EQ(monsters->velocity, (Vec3{100, 0, 0}));
}

TEST_F(Physics, ALightGibRisesAndAHeavyOneSinksSlowly)
{
    start("brush -100 -100 0  100 100 500  water");
    // The masses lie below, above and about at what the gib displaces.
    for (const auto& [mass, lift] : {std::pair{0, 80.0F}, {125, -80.0F}, {62, 0.0F}}) {
        GameEntity* gib = body(MOVE_FALLFLOAT, {0, 0, 250}); // displaces 62.5
        gib->solid = SOLIDITY_NONE;
        gib->s.effects = EFFECT_GIB_TRAIL;
        gib->water_depth = DEPTH_FEET;
        gib->mass = mass;
        run_frames(2);
        // The second frame adds its lift to 0.7 of the speed gained in the first: 80 becomes 56 +
        // 80 = 136.
        EXPECT_TRUE(is_near(gib->velocity, {0, 0, lift * 1.7F}));
    }
}

TEST_F(Physics, FrictionSlowsAStepperOnTheGroundAndAFlyerEitherWay)
{
    start();
    // The feet start 1/32 above the floor, which still counts as standing on it.
    GameEntity* walker = body(MOVE_STEP, {0, 0, 16.03125F}, {300, 0, 0}, 16);
    GameEntity* flyer = body(MOVE_STEP, {0, 200, 500}, {0, 0, -200}, 16);
    walker->health = flyer->health = 1;
    flyer->flags = ENTFLAG_FLY;
    run_frames(2);
    // On the ground a frame takes 60% of the speed: 300, 120, 48. The flyer loses 20% of its
    // vertical speed: 200, 160, 128.
    EXPECT_TRUE(is_near(walker->velocity, {48, 0, 0}));
    EXPECT_TRUE(is_near(flyer->velocity, {0, 0, -128}));
    run_frames(1);
    // A loss of 60% would still leave 19.2. The loss has a lower bound, which is what brings a
    // slow walker to a full stop.
    EXPECT_EQ(walker->velocity, Vec3{});
}

TEST_F(Physics, AFallingStepperSlidesDownAWallAndThuds)
{
    start();
    const GameEntity* crate = body(MOVE_STEP, {2030, 0, 200}, {100, 50, 0}, 16);
    ASSERT_TRUE(run_until([&] { return crate->groundentity; }));
    // The wall holds x at 2048 - 16 = 2032, while y keeps its 5 units a frame through all seven
    // frames, which makes 35.
    EXPECT_TRUE(
        is_near(crate->s.origin, {2032, 35, 16}, 0.1F)); // 8 + 16 + ... + 56 passes 184 in the 7th frame
    EXPECT_EQ(count_sounds("world/land.wav"), 1);
}

// Caught between two surfaces, a box keeps the part of its speed that lies along the edge where they meet.
TEST_F(Physics, ASlideBetweenTwoSurfacesFollowsTheirEdgeAtFullSpeed)
{
    struct Case {
        const char* name;
        const char* brush;
        float x;
        Vec3 velocity;
    };
    const Case cases[] = {
        // The overhang takes (80, 40, 0) to (40, 40, -40), whose part along the edge (y) is 40.
        {"overhang", "brush 60 -500 0  300 500 200  slope -1 0 -1  100 0 0", 70, {80, 40, 0}},
        {"wall", "brush 80 -500 0  300 500 200", 72, {80, 40, -40}}, // in the corner from the start
    };
    for (const Case& scene : cases) {
        start(scene.brush);
        GameEntity* box = body(MOVE_STEP, {scene.x, 0, 8}, scene.velocity, 8); // standing on the floor
        // Calling the move directly leaves out the gravity and friction of a whole frame, so the
        // result comes from clipping alone.
        SV_FlyMove(box, FRAME_TIME, CLIPMASK_SOLID);
        EXPECT_TRUE(is_near(box->velocity, {0, 40, 0})) << scene.name;
        EXPECT_EQ(box->groundentity, world()) << scene.name;
    }
}

TEST_F(Physics, AStuckThingTurnsWithItsHostAndFallsWithoutIt)
{
    start("model 1  -8 -8 200  8 8 216");
    GameEntity* wheel = brush(MOVE_PUSH, "*1");
    // One frame turns the wheel by 9 degrees, and the dart goes round the wheel's origin with it:
    // (100 cos 9, 100 sin 9) is (98.77, 15.64).
    wheel->angular_velocity = {0, 90, 0};
    GameEntity* dart = body(MOVE_STUCK, {100, 0, 100});
    dart->host = wheel;
    run_frames(1);
    EXPECT_TRUE(is_near(dart->s.origin, {98.77F, 15.64F, 100}));
    EXPECT_TRUE(is_near(dart->s.angles, {0, 9, 0}));

    G_FreeEdict(wheel);
    EXPECT_TRUE(run_until([&] { return dart->groundentity; }));
}

TEST_F(Physics, ABrushCarriesItsRiderAndTurnsItsView)
{
    start("model 1  -200 -200 0  200 200 16");
    GameEntity* table = brush(MOVE_PUSH, "*1");
    GameEntity* ada = join_at("Ada", {100, 0, 41});
    // Lets Ada settle first: a player's origin stands 24 above the feet, so she comes to rest at
    // 40 on the table top at 16. One second at 20 then lifts her to 60.
    run_frames(3);
    table->velocity = {0, 0, 20};
    table->angular_velocity = {0, 90, 0};
    run_frames(10);
    // Ten frames of 9 degrees make a quarter turn, from (100, 0) to (0, 100).
    EXPECT_TRUE(is_near(ada->s.origin, {0, 100, 60}, 2));
    EXPECT_NEAR(ada->client->aimangles[YAW], 81, 0.1); // the last turn shows with its next command
}

TEST_F(Physics, ABlockedTeamGoesBackAndItsThinksWait)
{
    start("model 1  0 -500 0  16 -400 64 \n model 2  1990 -32 0  2011 32 64");
    GameEntity* master = brush(MOVE_PUSH, "*1", {30, 0, 0});
    GameEntity* slave = brush(MOVE_PUSH, "*2", {30, 0, 0});
    master->teamchain = slave;
    // Marks the brush as one that its master moves, so that both go forward or back as a single
    // push.
    slave->flags = ENTFLAG_TEAM_SLAVE;
    master->think_time = 5;
    const GameEntity* crate = body(MOVE_FLY, {2030, 0, 32}, {}, 16); // 3 from the brush and 2 from the wall
    // The first frame moves both brushes by 3 and closes the gap to the crate. The second would
    // shove the crate by 3 where it has 2, so the whole team returns to where that frame began,
    // the master too, although nothing is in its own way.
    run_frames(2);
    EXPECT_EQ(master->s.origin, (Vec3{3, 0, 0}));
    EXPECT_EQ(slave->s.origin, (Vec3{3, 0, 0}));
    EXPECT_EQ(crate->s.origin.x, 2030);
    EXPECT_EQ(slave->enemy, crate);
    // The blocked frame puts the think off by its own 0.1 s, so a mover's timed end does not come
    // before it has covered its way.
    EXPECT_FLOAT_EQ(master->think_time, 5.1F);
}

TEST_F(Physics, OnlyAPushingBrushShovesWhatIsInItsWay)
{
    for (const auto& [type, crate_x] : {std::pair{MOVE_PUSH, 45.0F}, {MOVE_STOP, 35.0F}}) {
        start("model 1  0 -32 0  16 32 64");
        // The front face goes from 16 to 26 and the crate begins at 19. The crate is shoved by the
        // brush's full 10, not just by the overlap of 7.
        brush(type, "*1", {100, 0, 0});
        const GameEntity* crate = body(MOVE_FLY, {35, 0, 32}, {}, 16);
        run_frames(1);
        EXPECT_EQ(crate->s.origin.x, crate_x);
    }
}

TEST_F(Physics, EndsWithTheEntity)
{
    start();
    GameEntity* thinker = body(MOVE_TOSS, {0, 0, 100});
    // The think is due in the first frame, so the entity is gone before its toss would move it.
    // The other one, 1 above the floor, goes in its touch during the move.
    free_after(thinker, FRAME_TIME);
    GameEntity* toucher = body(MOVE_STEP, {100, 0, 17}, {0, 0, -200}, 16);
    toucher->touch = saved<vanish_on_touch>;
    run_frames(1);
    for (const GameEntity* ent : {thinker, toucher}) {
        EXPECT_FALSE(ent->inuse);
        // The values of a cleared slot prove that physics stopped: a write after the freeing would
        // leave a moved origin or a gravity scale that is not 0.
        EXPECT_EQ(ent->s.origin, Vec3{});
        EXPECT_EQ(ent->gravity_scale, 0);
    }
}

TEST_F(Physics, ABadMovementTypeOrAMissingThinkIsFatal)
{
    start();
    body(MOVE_WALK, {});
    EXPECT_EQ(fatal_error([&] { run_frames(); }), "SV_Physics: bad movetype 4");
    // A new level is needed, as the entity with the bad type would end the next frame first.
    start();
    think_again(G_Spawn());
    EXPECT_EQ(fatal_error([&] { run_frames(); }), "NULL ent->think");
}

TEST_F(Physics, APushNotesAThousandAndTwentyFourPlacesAndNoMore)
{
    // With the lift itself, 1023 riders fill the list; one more would overrun it.
    for (const int riders : {1023, 1024}) {
        set("maxentities", "2048");
        start("model 1  -200 -200 0  200 200 16");
        GameEntity* lift = brush(MOVE_PUSH, "*1", {0, 0, 10});
        for (int count = 0; count < riders; ++count) {
            GameEntity* rider = body(MOVE_FLY, {0, 0, 17});
            // All riders share one spot. As triggers they do not block each other, and placing
            // them again makes the changed solidity count in the world.
            rider->solid = SOLIDITY_TRIGGER;
            place(rider, rider->s.origin);
            // They hover 1 above the lift, so it is this reference that makes them riders.
            set_ground(rider, lift);
        }
        if (riders == 1023) {
            run_frames(1);
            EXPECT_EQ(lift->s.origin.z, 1);
            // The last entity spawned is the last rider, so the list was carried out to its end.
            EXPECT_EQ(g_edicts[globals.num_edicts - 1].s.origin.z, 18);
        } else {
            EXPECT_EQ(fatal_error([&] { run_frames(); }), "pushed_p > &pushed[MAX_EDICTS], memory corrupted");
        }
    }
}

} // namespace
