// The item table: finding rows, what the clients learn of them, and every item through a life.
#include "tests/items/item_scene.h"

#include <set>

namespace {

using ItemTable = ItemScene;

// The table is checked by lookup alone and then through entities that Ada touches, uses and drops.
// Rows are known by number, and ids from index_of serve as keys for held, drop and use. The loops
// over items begin a new game for each one, so nothing taken earlier can change what a later item
// does.
TEST_F(ItemTable, FindsRowsByNameInAnyCaseAndByNumberInRange)
{
    EXPECT_EQ(index_of(FindItem("cells")), 56);
    EXPECT_EQ(index_of(FindItemByClassname("WEAPON_ASHA")), 46);
    EXPECT_STREQ(GetItemByIndex(92)->display_name, "AutoDoc");
    // Row 0 is no item and 92 is the last row, so 0, 93 and -1 must all give nullptr, as must
    // empty and misspelt names.
    for (const ItemDef* none : {FindItem("Jetpak"), FindItem(""), FindItemByClassname(""), GetItemByIndex(0),
                                GetItemByIndex(93), GetItemByIndex(-1)})
        EXPECT_EQ(none, nullptr);
}

TEST_F(ItemTable, WeaponsKnowTheirAmmunition)
{
    EXPECT_EQ(ammo_of(FindItem("Flak Cannon")), FindItem("Shells"));
    EXPECT_EQ(ammo2_of(FindItem("Flak Cannon")), FindItem("Bullets"));
    // Grenades are their own ammunition.
    EXPECT_EQ(ammo_of(FindItem("Grenades")), FindItem("Grenades"));
    EXPECT_EQ(ammo_of(FindItem("Airfist")), nullptr);
    EXPECT_EQ(ammo2_of(FindItem("Railgun")), nullptr);
    EXPECT_EQ(ammo_of(nullptr), nullptr);
}

TEST_F(ItemTable, ClientsLearnTheNamesAndTheAssetsOfWhatIsPlaced)
{
    start(
        R"({ classname weapon_positron origin "200 0 16" } { classname weapon_energyvortex origin "300 0 16" })");
    EXPECT_EQ(config_string(1056 + 71), "Jetpack");
    EXPECT_EQ(config_string(1056 + 86), "Health");

    std::set<std::string> models, sound_files;
    // Index 0 stands for no model and no sound.
    for (int index = 1; index < CONFIG_RANGE; ++index) {
        models.insert(model_name(index));
        sound_files.insert(sound_name(index));
    }
    EXPECT_TRUE(models.contains("models/weapons/v_rail/tris.md2"));
    EXPECT_TRUE(models.contains("models/items/ammo/slugs/medium/tris.md2"));
    EXPECT_TRUE(models.contains("models/items/keys/pyramid/tris.md2"));
    EXPECT_TRUE(sound_files.contains("grav_new.wav"));
}

TEST_F(ItemTable, EveryItemCanBePlacedTakenUsedAndDroppedInEveryMode)
{
    for (const std::string mode : {"single", "coop", "deathmatch"}) {
        set("coop", mode == "coop" ? "1" : "0");
        set("deathmatch", mode == "deathmatch" ? "1" : "0");
        set("dmflags", std::to_string(DMFLAG_NO_TECH));

        // The rows after these are the health boxes, which have no class name, and those of capture the flag.
        for (int index = ITEMID_BODY_ARMOR; index <= ITEMID_MEGA_HEALTH; ++index) {
            const ItemDef* item = GetItemByIndex(index);
            const ItemId id = index_of(item);
            SCOPED_TRACE(mode + ": " + item->display_name);
            begin();
            // She already holds her starting weapon, so taking it would not show what taking a new
            // item does.
            if (item == ada->client->pers.weapon)
                continue;

            GameEntity* placed = lay(item->spawn_classname);
            EXPECT_EQ(model_name(placed->s.modelindex), item->world_model_file);
            ASSERT_TRUE(touch(placed));

            const bool stays = mode == "coop" && (item->item_flags & ITEMFLAG_STAY_COOP);
            // In coop some items stay where they are for the other players, and those cannot be
            // dropped either, as the count after drop shows.
            EXPECT_EQ(lies_there(placed), stays);
            if (!item->on_drop)
                continue;

            // Items give different amounts, so the count is read instead of being written down
            // here.
            const int taken = held(id);
            EXPECT_GT(taken, 0);
            ada->client->newweapon = nullptr; // a weapon that is about to be raised is not dropped
            drop(id);
            EXPECT_EQ(held(id), stays ? taken : 0);
            if (item->on_use) {
                // The drop has emptied the count, and use needs something to work with. The frames
                // after it give the effects time to run.
                held(id) = taken;
                use(id);
                run_frames(3);
            }
        }
    }
}

TEST_F(ItemTable, EveryTechCanBePlacedTakenAndDropped)
{
    for (const char* classname : {"item_tech1", "item_tech2", "item_tech3", "item_tech4"}) {
        SCOPED_TRACE(classname);
        const ItemId id = index_of(FindItemByClassname(classname));
        begin_ctf();
        ASSERT_TRUE(take(classname));
        EXPECT_EQ(held(id), 1);
        // Once taken it is gone from the map, and the drop brings it back as an entity that can be
        // found.
        EXPECT_EQ(count(classname), 0);
        drop(id);
        EXPECT_EQ(held(id), 0);
        EXPECT_TRUE(lies_there(find(classname)));
    }
}

TEST_F(ItemTable, OnlyTheEnemysFlagIsTakenAndThatIsNotDropped)
{
    begin_ctf();
    // Her own flag lies at its base and cannot be taken.
    EXPECT_FALSE(touch(find("item_flag_team1")));
    ASSERT_TRUE(touch(find("item_flag_team2")));
    const ItemId blue_flag = index_of(FindItem("Blue Flag"));
    drop(blue_flag);
    EXPECT_EQ(held(blue_flag), 1);
    // The taken flag is still an entity, which no longer lies there to be touched. Dropping it
    // must not make a second one.
    EXPECT_EQ(count("item_flag_team2"), 1);
    EXPECT_FALSE(lies_there(find("item_flag_team2")));
}

} // namespace
