// Body armor and power armor: how pickups combine, what the class allows, and the cells they burn.
#include "game/items/armor.h"
#include "tests/items/item_scene.h"

namespace {

using Armor = ItemScene;
using PowerArmor = ItemScene;

// Gives the player armor by touching items, then reads the inventory, the power armor in use, the
// printed lines and the sounds. The Armor tests work through the sums for combining kinds, with
// the built-in values and with a class file that changes them, which has to be written before the
// scene begins. The PowerArmor tests follow switching on and off by use, pickup and drop.
TEST_F(Armor, CombinesIntoTheStrongerKind)
{
    using Points = std::array<int, 3>; // jacket, combat, body
    // The weaker kind is scaled by the ratio of protection and cut to a whole number. A jacket's
    // 25 points on 40 combat give 25 x 0.3 / 0.6 = 12, so 52. From 120 jacket points, 60 + 50
    // would be 110, cut to the limit of 100. Shards add 2 even past a limit.
    const struct {
        Points before;
        const char* classname;
        Points after;
    } cases[] = {
        {{0, 0, 0}, "item_armor_shard", {2, 0, 0}},      {{0, 0, 200}, "item_armor_shard", {0, 0, 202}},
        {{0, 0, 0}, "item_armor_combat", {0, 50, 0}},    {{0, 40, 0}, "item_armor_jacket", {0, 52, 0}},
        {{0, 50, 0}, "item_armor_body", {0, 0, 137}},    {{40, 0, 0}, "item_armor_jacket", {50, 0, 0}},
        {{120, 0, 0}, "item_armor_combat", {0, 100, 0}}, {{0, 100, 0}, "item_armor_combat", {0, 100, 0}},
        {{0, 104, 0}, "item_armor_jacket", {0, 104, 0}},
    };
    begin();
    for (const auto& [before, classname, after] : cases) {
        SCOPED_TRACE(classname + (" on " + testing::PrintToString(before)));
        held(ITEMID_JACKET_ARMOR) = before[0];
        held(ITEMID_COMBAT_ARMOR) = before[1];
        held(ITEMID_BODY_ARMOR) = before[2];
        // In these cases an item is taken exactly when it changes the points. One that would add
        // nothing at the limit stays where it is.
        EXPECT_EQ(take(classname), after != before);
        EXPECT_EQ((Points{held(ITEMID_JACKET_ARMOR), held(ITEMID_COMBAT_ARMOR), held(ITEMID_BODY_ARMOR)}),
                  after);
    }
}

TEST_F(Armor, FollowsTheClassEvenWhereThatAbsorbsNothing)
{
    write_file("default.class", "{\ncombatarmor B60\ncombatarmor N0\njacketarmor N0\n}\n");
    begin();
    take("item_armor_combat");
    EXPECT_EQ(held(ITEMID_COMBAT_ARMOR), 60);
    take("item_armor_jacket");
    // With both kinds absorbing nothing there is no ratio to scale by, and the jacket counts in
    // full: 60 + 25.
    EXPECT_EQ(held(ITEMID_COMBAT_ARMOR), 85);
}

// A jacket of 1 point is worth (int)(1 x 0.3 / 0.6) = 0 combat points: it adds nothing, but is still taken
// and comes back, until the combat armor is at its limit.
TEST_F(Armor, TakesAWeakerKindThatAddsNothingBelowTheLimit)
{
    write_file("default.class", "{\njacketarmor B1\n}\n");
    begin_deathmatch();
    held(ITEMID_COMBAT_ARMOR) = 50;
    GameEntity* jacket = lay("item_armor_jacket");
    EXPECT_TRUE(touch(jacket));
    EXPECT_EQ(held(ITEMID_COMBAT_ARMOR), 50);
    EXPECT_EQ(held(ITEMID_JACKET_ARMOR), 0);
    EXPECT_FALSE(lies_there(jacket));
    // The item returns after 20 seconds: still gone at 19.5, there again at 20.5.
    run_seconds(19.5F);
    EXPECT_FALSE(lies_there(jacket));
    run_seconds(1);
    EXPECT_TRUE(lies_there(jacket));

    // At the limit the same jacket is refused and keeps lying there.
    held(ITEMID_COMBAT_ARMOR) = 100;
    EXPECT_FALSE(touch(jacket));
    EXPECT_TRUE(lies_there(jacket));
}

TEST_F(PowerArmor, NeedsCellsAndEitherItemSwitchesTheOtherOff)
{
    begin();
    take("item_power_shield");
    take("item_power_screen");
    use(ITEMID_POWER_SCREEN);
    EXPECT_TRUE(contains(printed_to(ada), "No cells for power screen.\n"));
    EXPECT_EQ(PowerArmorType(ada), POWERARMOR_NONE);

    // A single cell is enough to switch on.
    held(ITEMID_CELLS) = 1;
    use(ITEMID_POWER_SHIELD);
    EXPECT_EQ(PowerArmorType(ada), POWERARMOR_SHIELD);
    // With the shield running, using the screen only switches the shield off. It takes a second
    // use to start the screen.
    use(ITEMID_POWER_SCREEN);
    EXPECT_EQ(PowerArmorType(ada), POWERARMOR_NONE);
    use(ITEMID_POWER_SCREEN);
    EXPECT_EQ(PowerArmorType(ada), POWERARMOR_SCREEN);
}

TEST_F(PowerArmor, RunsFromTheFirstPickupInDeathmatchUntilTheLastIsDropped)
{
    begin_deathmatch();
    held(ITEMID_CELLS) = 50;
    take("item_power_shield");
    // The second one is only added to the stock. It neither switches the armor off nor plays the
    // sound again, as the count of 1 below confirms.
    take("item_power_shield");
    // One shield is left after this, so the armor keeps running.
    drop(ITEMID_POWER_SHIELD);
    EXPECT_EQ(PowerArmorType(ada), POWERARMOR_SHIELD);
    drop(ITEMID_POWER_SHIELD);
    EXPECT_EQ(PowerArmorType(ada), POWERARMOR_NONE);
    EXPECT_EQ(count_sounds("misc/power1.wav"), 1);
    EXPECT_EQ(count_sounds("misc/power2.wav"), 1);
}

} // namespace
