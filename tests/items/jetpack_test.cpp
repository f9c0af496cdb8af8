// The jetpack: its fuel, thrust, hover, drop and its end with the player.
#include "game/core/damage.h"
#include "game/items/jetpack.h"
#include "tests/items/item_scene.h"

namespace {

// Gives Ada a jetpack, switches it on in mid-air and follows its fuel, motion and end. Fuel is
// kept as the frame at which it runs out while the pack burns, and as a plain count on the dropped
// item. The order in take_off() matters: begin() empties the inventory, so the pack is taken after
// it, and Ada is lifted before the pack starts.
class Jetpack : public ItemScene {
protected:
    void take_off(Vec3 from = {0, 0, 500})
    {
        begin();
        take("item_jet");
        place(ada, from);
        use(ITEMID_JETPACK);
    }
};

TEST_F(Jetpack, IsOffInTheFirstFrameAndBurnsThroughItsLast)
{
    begin();
    // The last frame of fuel still counts as burning, so in frame 0 an end of 0 could pass for a
    // running jetpack.
    level.frame_number = 0;
    EXPECT_FALSE(Jet_Active(ada));

    take_off();
    EXPECT_EQ(frames_left(ada->client->jetfuelend), 800);
    run_frames(800);
    EXPECT_TRUE(Jet_Active(ada));
    run_frames();
    EXPECT_FALSE(Jet_Active(ada));
}

TEST_F(Jetpack, ThrustsOnceAFrameAgainstDragAndWithinALevelSpeedLimit)
{
    take_off();
    ada->velocity = {600, 20, 700};
    // Three commands arrive within one frame, and just the first may change the velocity.
    for (int commands = 0; commands < 3; ++commands)
        Jet_ApplyJet(ada, {.forwardmove = 1, .sidemove = 400, .upmove = -400});

    // To the right is -y: 20 - 20 / 6 - 40 is -23.33, and that is cut to eighths.
    EXPECT_EQ(ada->velocity, (Vec3{300, -23.25f, 570}));
    // The view rolls by a twentieth of the sideways speed: 23.25 / 20 is 1.1625.
    EXPECT_FLOAT_EQ(ada->client->viewkickangles[ROLL], -1.1625f);
    // Sparks, unlike thrust, come with every command.
    EXPECT_EQ(count_temp_entities(TEMP_SPARKS), 3);
}

TEST_F(Jetpack, HoversWithoutInputAndLiftsOffTheFloor)
{
    take_off();
    for (int frame = 0; frame < 48; ++frame) {
        run_frames();
        // Stopping at the first bad frame shows when the hover began to drift.
        ASSERT_NEAR(ada->s.origin.z, 500, 25);
    }

    take_off({0, 0, STANDING_Z});
    controls(ada).upmove = 400;
    run_seconds(2);
    EXPECT_GT(ada->s.origin.z, 200);
}

TEST_F(Jetpack, IsDroppedWithAllItsFuelButNotWhileItBurns)
{
    take_off();
    run_frames(10);
    drop(ITEMID_JETPACK);
    EXPECT_TRUE(contains(printed_to(ada), "You're using it!!\n"));

    // Using the pack again switches it off, which makes it droppable.
    use(ITEMID_JETPACK);
    drop(ITEMID_JETPACK);
    EXPECT_EQ(held(ITEMID_JETPACK), 0);
    // Ten of the 800 frames were burnt, and the item carries the rest.
    EXPECT_EQ(find("item_jet")->count, 790);
}

TEST_F(Jetpack, DoesNotStartOnATurret)
{
    begin();
    take("item_jet");
    ada->client->turretstate = TURRET_MOUNTED;
    use(ITEMID_JETPACK);
    EXPECT_FALSE(Jet_Active(ada));
    EXPECT_TRUE(contains(printed_to(ada), "You cannot use the Jetpack on a turret!\n"));
}

TEST_F(Jetpack, BlowsUpWithAPlayerWhoDiesOfAScratch)
{
    take_off();
    ada->health = 1;
    T_Damage(ada, {.damage = 2});
    EXPECT_EQ(count_temp_entities(TEMP_EXPLOSION1), 1);
    // Health ends at -1, a mild death, yet the body is gone for good and can take no further
    // damage.
    EXPECT_EQ(ada->takes_damage, TAKEDMG_NO);
    EXPECT_FALSE(Jet_Active(ada));
}

} // namespace
