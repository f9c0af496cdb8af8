// The freeze gun's ice: growing it, throwing it, and freezing players and monsters.
#include "game/items/projectiles/ice.h"
#include "tests/items/armory.h"

namespace {

// Grows ice in a player's hand, throws it at players, monsters and plain targets, and checks who
// is wounded, who is frozen and how each recovers. Ice that would kill freezes its victim instead,
// so the tests lower health to a few points when they want a freeze. Thawing must give back what
// freezing took away, such as flight, movetype and thinking. The holder's client points at the
// block in hand, and that link must end when the block or the holder goes.
class Ice : public Armory {
protected:
    // The smallest block, of 40 points.
    void throw_block()
    {
        // No frame runs between the two calls, so the block has no time to grow.
        CreateIce(ada);
        ThrowIce(ada);
        run_frames(4);
    }

    static bool is_frozen(const GameEntity* ent) { return ent->flags & ENTFLAG_FROZEN; }
};

TEST_F(Ice, GrowsInTheHandAndHurtsWhereItIsThrown)
{
    enter();
    const GameEntity* victim = target(600);
    wield(ITEMID_FREEZEGUN);
    hold_attack(ada);
    // The block exists only some time after the attack begins, so the search result is tested
    // before its damage is read.
    ASSERT_TRUE(run_until([&] { return find("ice") && find("ice")->dmg == 230; }));
    EXPECT_TRUE(is_near(find("ice")->s.origin, {35, 0, 42}, 1.5F));
    hold_attack(ada, false);
    run_seconds(1.5F);
    EXPECT_EQ(wounds[victim], (Wounds{{203, mod_freeze}})); // 31.3 units from its centre
    // The wound was dealt as ordinary damage, and a victim that is merely hurt is not frozen.
    EXPECT_FALSE(is_frozen(victim));
    EXPECT_EQ(count("ice"), 0);
}

TEST_F(Ice, FreezesAPlayerItWouldKillWhoThenThawsOrShatters)
{
    enter();
    GameEntity* bob = join_at("Bob", {200, 0, STANDING_Z});
    bob->health = 5;
    throw_block();
    EXPECT_TRUE(is_frozen(bob));
    // The 40 points would have killed Bob at 5 health. He is left with 1 instead, which also makes
    // him ready to be frozen again by the second block.
    EXPECT_EQ(bob->health, 1);
    // Bob is still frozen after this wait and free after the next, so the thaw comes between about
    // 3.5 and 6.5 seconds after the hit.
    run_seconds(3.5F);
    EXPECT_TRUE(is_frozen(bob));
    run_seconds(2.6F);
    EXPECT_FALSE(is_frozen(bob));

    throw_block();
    T_Damage(bob, {.damage = 1});
    // One point of damage to a frozen player takes him straight to his gib limit, however little
    // health that point would have cost him.
    EXPECT_EQ(bob->health, bob->gib_limit);
    EXPECT_EQ(count_sounds("weapons/shatter.wav"), 2);
}

TEST_F(Ice, BringsAFlyerDownUntilItThaws)
{
    enter();
    GameEntity* flyer = target(200);
    flyer->flags |= ENTFLAG_FLY;
    flyer->movetype = MOVE_STEP;
    flyer->health = 5;
    throw_block();
    run_seconds(1);
    EXPECT_NEAR(flyer->s.origin.z, 16, 0.1);
    EXPECT_EQ(flyer->s.renderfx, RENDER_SHELL_WHITE);

    run_seconds(5);
    // An exact comparison shows both that the frozen flag is gone and that the flag for flying is
    // back.
    EXPECT_EQ(flyer->flags, ENTFLAG_FLY);
    EXPECT_EQ(flyer->movetype, MOVE_STEP);
    EXPECT_EQ(flyer->s.effects, 0U);
}

TEST_F(Ice, HoldsAMonsterStillAndThenLetsItThinkAgain)
{
    open_range(R"({ classname monster_soldier origin "200 0 24" angle 180 })");
    ada = join("Ada");
    // The soldier may shoot before and after the freeze, and Ada has to outlive that.
    ada->flags |= ENTFLAG_GODMODE;
    GameEntity* soldier = find("monster_soldier");
    soldier->health = 5;
    throw_block();
    ASSERT_TRUE(is_frozen(soldier));
    const int frame = soldier->s.frame;
    run_seconds(3);
    EXPECT_EQ(soldier->s.frame, frame);
    // The thaw alone would not show that the soldier's thinking was restored, so his animation
    // must move on as well.
    EXPECT_TRUE(run_until([&] { return !is_frozen(soldier) && soldier->s.frame != frame; }, 4));
}

TEST_F(Ice, FreezesNobodyWhomTheColdDoesNotReach)
{
    enter("brush 100 20 0  300 24 200");
    // The block needs something to burst against. The wall runs along y 20 to 24, between the
    // crate and the first target.
    crate({200, 0, 42});
    GameEntity* behind_wall = target(180, 42);
    GameEntity* too_far = target(180, -70);
    // At 35 units to the open side he is nearer than the target at 42 and has no wall before him,
    // so god mode is what spares him.
    GameEntity* god = target(180, -35);
    god->flags |= ENTFLAG_GODMODE;
    for (GameEntity* ent : {behind_wall, too_far, god})
        ent->health = 1;
    throw_block();
    // The block must have burst, or the silence checked next would prove nothing.
    EXPECT_EQ(count("ice"), 0);
    EXPECT_EQ(count_sounds("weapons/frozen.wav"), 0);
}

TEST_F(Ice, LeavesTheHandOfAHolderWhoMeetsTheSkyDiesOrLeaves)
{
    enter();
    CreateIce(ada);
    // Touching the sky must clear the client's pointer, or it would go on naming a block that is
    // no longer held.
    find("ice")->touch(find("ice"), world(), {.surface_flags = SURFACE_SKY, .has_surface = true});
    EXPECT_EQ(ada->client->iceblock, nullptr);

    GameEntity* bob = join("Bob");
    CreateIce(ada);
    CreateIce(bob);
    // Ada dies and Bob disconnects with ice in hand, and neither block may linger.
    T_Damage(ada, {.damage = 100});
    leave(bob);
    run_seconds(2.3F);
    EXPECT_EQ(count("ice"), 0);
}

} // namespace
