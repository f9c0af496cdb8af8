// The vacuum, the airfist and the vortex, which move what is in front of them.
#include "game/core/spawn_table.h"
#include "game/items/projectiles/bolt.h"
#include "game/items/projectiles/forces.h"
#include "game/items/projectiles/rocket.h"
#include "game/world/gibs.h"
#include "tests/items/armory.h"

namespace {

// Places bodies of known mass at known distances from Ada, sets off a weapon's effect and compares
// the velocities and wounds with figures worked out by hand. The vacuum and airfist are mostly
// called directly, so their results can be read before a frame has moved anything. The vortex
// takes time to open, so its test steps through frames and watches a corpse's movetype to see when
// the pull starts.
class Forces : public Armory {
protected:
    static constexpr Vec3 MOUTH{0, 0, MUZZLE_Z};

    // It hangs in the air until it is moved.
    GameEntity* loose(float x, float y, int mass)
    {
        GameEntity* ent = target(x, y);
        ent->movetype = MOVE_FLY;
        ent->mass = mass;
        return ent;
    }

    GameEntity* lay_shard(Vec3 origin)
    {
        // The classname and origin must be set before ED_CallSpawn, which picks the spawn function
        // by classname. The frames that follow let the item finish settling before a test uses it.
        GameEntity* shard = G_Spawn();
        shard->classname = "item_armor_shard";
        shard->s.origin = origin;
        ED_CallSpawn(shard);
        run_frames(3);
        return shard;
    }
};

TEST_F(Forces, TheVacuumPullsWhatIsInFrontByItsMassAndNearness)
{
    enter();
    // The figures fit a pull that fades evenly to nothing at 350 units: 1 - 175/350 is a half and
    // 1 - 280/350 is a fifth.
    const GameEntity* light = loose(175, 0, 99);
    const GameEntity* heavy = loose(280, 0, 400);
    // This one stands 45 degrees off the line of fire, and the next keeps the movetype that
    // target() gave it, so neither may move.
    const GameEntity* aside = loose(100, 100, 99);
    const GameEntity* fixed = target(100);
    fire_vacuummaker(ada, MOUTH, AHEAD);
    EXPECT_TRUE(is_near(light->velocity, {-400, 0, 0})); // half of 100, times 8
    EXPECT_TRUE(is_near(heavy->velocity, {-40, 0, 0}));  // a fifth of 100, times 2
    EXPECT_TRUE(aside->velocity.is_zero() && fixed->velocity.is_zero());
}

TEST_F(Forces, TheVacuumPicksUpAnItemOnce)
{
    enter();
    lay_shard({200, 0, 20});
    wield(ITEMID_VACUUM_MAKER);
    hold_attack(ada);
    run_seconds(3);
    EXPECT_EQ(held(ITEMID_JACKET_ARMOR), 2);

    // The shard's entity outlives its pickup, so it can be put right at the mouth. A second pickup
    // would raise the armour from 2 to 4.
    place(find("item_armor_shard"), {40, 0, MUZZLE_Z});
    fire_vacuummaker(ada, MOUTH, AHEAD);
    EXPECT_EQ(held(ITEMID_JACKET_ARMOR), 2);
}

TEST_F(Forces, TheVacuumHurtsAtItsMouthAndDoesNotMoveWhatThatRemoves)
{
    enter();
    const GameEntity* victim = loose(45, 0, 100);
    GameEntity* scrap = crate({40, 0, MUZZLE_Z});
    scrap->movetype = MOVE_FLY;
    scrap->health = 1;
    // The 50 points kill the scrap, and its death frees the entity in the middle of the vacuum's
    // work. A pull applied after that would write a velocity into a freed slot.
    scrap->die = saved<gib_die>;
    fire_vacuummaker(ada, MOUTH, AHEAD);
    EXPECT_EQ(wounds[victim], (Wounds{{50, mod_vacuum}}));
    EXPECT_TRUE(!scrap->inuse && scrap->velocity.is_zero());
}

TEST_F(Forces, TheAirfistBlowsAwayHurtsAndTurnsRocketsButNotBolts)
{
    enter();
    const GameEntity* victim = loose(200, 0, 200);
    fire_rocket(gun, {100, 0, MUZZLE_Z}, -AHEAD, {.speed = 650});
    fire_blaster(gun, {100, 0, MUZZLE_Z + 5}, -AHEAD, 10, 1000, 0, false);
    // The victim is 200 units away, half of the 400 reach, so it takes half of the 20 damage and
    // half of the 150 push. The last argument is the recoil, seen below as -300 on Ada.
    fire_airfist(ada, MOUTH, {}, 20, 150, 400, 300);
    EXPECT_TRUE(is_near(victim->velocity, {300, 0, 0})); // half of 150, times 4
    EXPECT_EQ(wounds[victim], (Wounds{{10, mod_airfist}}));
    EXPECT_TRUE(is_near(find("rocket")->velocity, {650, 0, 0}));
    EXPECT_TRUE(is_near(find("bolt")->velocity, {-1000, 0, 0}));
    EXPECT_TRUE(is_near(ada->velocity, {-300, 0, 0}));
    EXPECT_EQ(count_temp_entities(TEMP_BUBBLE_TRAIL), 45);
}

TEST_F(Forces, TheAirfistThrowsItsShooterHarderOffAWall)
{
    enter(WALL);
    place(ada, {368, 0, STANDING_Z});
    run_frames(2);
    fire_airfist(ada, ada->s.origin, {}, 20, 150, 400, 300);
    // In the open the same shot gives -300, so the wall makes the recoil two and a half times as
    // strong.
    EXPECT_NEAR(ada->velocity.x, -750, 1);
}

TEST_F(Forces, TheVortexOpensAfterTwoSecondsDrawsInACorpseAndEndsInABlast)
{
    enter();
    ada->flags |= ENTFLAG_GODMODE;
    shoot(ITEMID_ENERGY_VORTEX);
    run_seconds(1.8F);
    const GameEntity* vortex = find("vortex blast");
    GameEntity* corpse = crate(vortex->s.origin + Vec3{0, 300, 16});
    corpse->svflags = SVFLAG_DEADMONSTER;
    run_frames();
    // After 1.9 seconds the corpse must still be at rest. Its change to MOVE_TOSS below marks the
    // moment the vortex starts to pull.
    EXPECT_EQ(corpse->movetype, MOVE_NONE);

    GameEntity* close = crate(vortex->s.origin + Vec3{0, -20, 20});
    close->movetype = MOVE_FLY;
    ASSERT_TRUE(run_until([&] { return corpse->movetype == MOVE_TOSS; }, 0.5F));
    EXPECT_EQ(wounds[close], (Wounds{{200, mod_vortex}}));
    run_frames();
    EXPECT_LT(corpse->s.origin.y, 250); // 0.6 of 110, times 8, is 53 units a frame
    // The vortex has to run its course and explode even though its owner has left the game.
    leave(ada);
    run_seconds(3.5F);
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
    EXPECT_EQ(count("vortex blast"), 0);
}

} // namespace
