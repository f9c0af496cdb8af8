// The random-weapon table: which item a placed one becomes, and what is reported as the table is read.
#include "game/core/random_weapons.h"
#include "tests/items/item_scene.h"

#include <filesystem>
#include <set>

namespace {

// The table is read when a level starts, so a test writes the files and sets the variables first
// and lays its items afterwards. What an item became then shows in the entity, in what Ada holds
// and in the log.
class RandomWeapons : public ItemScene {
protected:
    void begin_with(std::string_view table)
    {
        write_file("default.rws", table);
        begin_deathmatch();
    }

    // The class name of what a map gets when it places this.
    std::string placed_for(const char* classname)
    {
        const GameEntity* ent = lay(classname);
        // A removed item has its entity freed, so inuse has to be asked before the item is looked
        // at.
        return ent->inuse ? ent->item->spawn_classname : "nothing";
    }
};

TEST_F(RandomWeapons, WithoutATableEveryItemStaysItself)
{
    begin();
    EXPECT_EQ(placed_for("weapon_shotgun"), "weapon_shotgun");
    // The log is created even when there is no table to report on; file_size would throw if it
    // were missing.
    EXPECT_EQ(std::filesystem::file_size(path_of("rw.log")), 0u);
}

TEST_F(RandomWeapons, ReplaceAndRemoveAndLogWhatTheyRead)
{
    // One table mixes what the reader has to cope with: a comment of over 300 characters, blank
    // lines, both kinds of line end, keywords in either case and a last line without an end. FIXED
    // takes no count line, and the log reports its single choice as 1.
    begin_with("; " + std::string(300, 'x') +
               "\r\n\r\nitem_quad\r\nremove\r\nweapon_shotgun\nFixed\nweapon_bfg");
    EXPECT_EQ(placed_for("item_quad"), "nothing");
    EXPECT_EQ(placed_for("weapon_shotgun"), "weapon_bfg");

    const std::string dashes(42, '-');
    EXPECT_EQ(read_file("rw.log"),
              dashes + "\nReading CFG from : velkor/default.rws\nWriting LOG to (this) : velkor/rw.log\n" +
                  "Map Name : 'test'\n" + dashes +
                  "\nReading item : 'item_quad'\nMode requested : 'remove'\nMode REMOVE OK\n" + dashes +
                  "\nReading item : 'weapon_shotgun'\nMode requested : 'Fixed'\nMode FIXED OK\n"
                  "1 permutations requested\nReading perm item : 'weapon_bfg'\nPerm item OK : weapon_bfg\n" +
                  dashes + "\nErrors : 0\n" + dashes);

    GameEntity* given = G_Spawn();
    // The flag exempts this one entity from the table, which would otherwise remove it.
    given->spawnflags = ITEMSPAWN_NO_RANDOM;
    SpawnItem(given, item_def(ITEMID_QUAD_DAMAGE));
    EXPECT_EQ(given->item, item_def(ITEMID_QUAD_DAMAGE));
}

TEST_F(RandomWeapons, CycleInSpawnOrderAndOnAtEachRespawn)
{
    // Placing and respawning draw on one shared position in the list. Three placements give slugs,
    // armor and slugs again, so the respawn of the first is due the armor.
    begin_with("item_quad\ncycle\n2\nammo_slugs\nitem_armor_body\n");
    GameEntity* first = lay("item_quad");
    EXPECT_EQ(first->item, item_def(ITEMID_SLUGS));
    EXPECT_EQ(placed_for("item_quad"), "item_armor_body");
    EXPECT_EQ(placed_for("item_quad"), "ammo_slugs");

    touch(first);
    // The respawn comes after 30 seconds; the tenth more lets it happen.
    run_seconds(30.1f);
    EXPECT_EQ(first->item, item_def(ITEMID_BODY_ARMOR));
    // The model and the effects must follow the new item, or the armor would lie there looking
    // like slugs.
    EXPECT_EQ(model_name(first->s.modelindex), "models/items/armor/body/tris.md2");
    EXPECT_EQ(first->s.effects, EFFECT_ROTATE);
}

TEST_F(RandomWeapons, DrawFromTheChoicesOfAllRecordsOfAnItem)
{
    // A further record of the same item adds its choices to the earlier ones and replaces the
    // mode, so this is one random draw from three.
    begin_with("item_quad\nCYCLE\n1\nammo_slugs\nitem_quad\nRANDOM\n2\nammo_cells\nammo_shells\n");
    std::set<std::string> drawn;
    // With even odds, the chance that 80 draws miss one of the three is about 3 * (2/3)^80, or 2
    // in 10^14.
    for (int draw = 0; draw < 80; ++draw)
        drawn.insert(placed_for("item_quad"));
    EXPECT_EQ(drawn, (std::set<std::string>{"ammo_cells", "ammo_shells", "ammo_slugs"}));
}

TEST_F(RandomWeapons, ALaterFixedRecordChangesTheModeAndKeepsTheFirstChoice)
{
    // FIXED hands out the first choice in the entry. For the quad that is still the slugs of the
    // earlier record, and the shells are merely added behind. The beans had no choice yet, so the
    // rockets become their first, and the new mode ends the removal.
    begin_with("item_quad\nCYCLE\n2\nammo_slugs\nammo_cells\nitem_quad\nFIXED\nammo_shells\n"
               "item_beans\nREMOVE\nitem_beans\nFIXED\nammo_rockets\n");
    EXPECT_TRUE(contains(read_file("rw.log"), "Errors : 0\n"));
    EXPECT_EQ(placed_for("item_quad"), "ammo_slugs");
    EXPECT_EQ(placed_for("item_quad"), "ammo_slugs");
    EXPECT_EQ(placed_for("item_beans"), "ammo_rockets");
}

TEST_F(RandomWeapons, UpgradeToWhatTheTakerHoldsFewestOf)
{
    begin_with("ammo_rockets\nUPGRADE\n2\nammo_slugs\nammo_cells\n");
    GameEntity* box = lay("ammo_rockets");
    // Slugs and cells after each touch. At 0 and 0 the tie goes to the first choice, at 10 and 0
    // the cells are fewer, and at 10 and 50 the slugs are again.
    for (const auto& expected : {std::pair{10, 0}, {10, 50}, {20, 50}}) {
        touch(box);
        EXPECT_EQ(std::pair(held(ITEMID_SLUGS), held(ITEMID_CELLS)), expected);
        // The choice falls at the touch and concerns the taker alone; the box stays rockets, so
        // its next taker gets a new choice.
        EXPECT_EQ(box->item, item_def(ITEMID_ROCKETS));
        run_seconds(30.1f);
    }

    // A dropped item is given as it is, although the table has a record for rockets.
    touch(Drop_Item(ada, item_def(ITEMID_ROCKETS)));
    EXPECT_EQ(held(ITEMID_ROCKETS), 5);
}

TEST_F(RandomWeapons, GiveAllChoicesAndShowTheFirst)
{
    // A place in the list may be item_null, which gives nothing and does not stop the choices
    // behind it.
    begin_with("item_quad\nGIVE\n4\nammo_slugs\nitem_null\nammo_cells\nitem_armor_body\n");
    EXPECT_TRUE(take("item_quad"));
    EXPECT_EQ((std::array{held(ITEMID_SLUGS), held(ITEMID_CELLS), held(ITEMID_BODY_ARMOR),
                          held(ITEMID_QUAD_DAMAGE)}),
              (std::array{10, 50, 100, 0}));
    EXPECT_EQ(config_string(ada->client->ps.stats[STAT_PICKUPNAME]), "Slugs");
}

TEST_F(RandomWeapons, ChooseByClassAndLeaveWhatOneClassCannotTakeForTheOthers)
{
    // The class index counts the choices from 0: class 1 meets item_null and class 2 the cells.
    // Class 3 is past the end of the three and comes back to the first.
    begin_with("item_quad\nCLASS\n3\nammo_slugs\nitem_null\nammo_cells\n");
    const auto taken_by = [&](int class_index, GameEntity* item) {
        ada->client->resp.classindex = class_index;
        return touch(item) ? config_string(ada->client->ps.stats[STAT_PICKUPNAME]) : "nothing";
    };
    const std::array quads{lay("item_quad"), lay("item_quad"), lay("item_quad")};
    // As long as classes are off, the index is ignored and the first choice is given.
    EXPECT_EQ(taken_by(2, quads[0]), "Slugs");
    set("enableclass", "1");
    EXPECT_EQ(taken_by(3, quads[1]), "Slugs");
    // A class whose choice is item_null leaves the item lying, so the same entity can still serve
    // class 2 in the next line.
    EXPECT_EQ(taken_by(1, quads[2]), "nothing");
    EXPECT_EQ(taken_by(2, quads[2]), "Cells");
}

TEST_F(RandomWeapons, ABadTableIsLoggedAndLeavesTheItemItself)
{
    // Each bad table must leave the quad a quad. In the record with 17 choices the REMOVE behind
    // it shows that reading ends at an illegal count: had it gone on, there would be no quad to
    // take. The name with percent signs has to reach the log letter by letter, not as a format.
    const struct {
        const char* table;
        const char* logged;
        int errors;
    } cases[] = {
        {"item_%s%n\n", "Reading item : 'item_%s%n'\nCan't find item !\n", 1},
        {"item_quad\nSOMETIMES\nitem_quad\n", "BAD Mode !\n1 permutations requested\n", 1},
        {"item_quad\nFIXED\nitem_odd\n", "Can't find perm item !\nNo perm items found : ITEM_FIXED set !\n",
         2},
        {"item_quad\nRANDOM\n17\nitem_quad\nREMOVE\n",
         "17 permutations requested\nIllegal permutation count !\n", 1},
        {"item_quad\nCYCLE\n0\n", "Illegal permutation count !\n", 1},
        {"item_quad\nCYCLE\n", "Illegal permutation count !\n", 1},
        {"item_quad\nGIVE\n2\n", "No perm items found : ITEM_FIXED set !\n", 1},
        {"item_quad", "BAD Mode !\n", 2},
    };
    for (const auto& [table, logged, errors] : cases) {
        SCOPED_TRACE(table);
        // Starts a new level for each table, so the quad count begins at 0 again.
        begin_with(table);
        EXPECT_TRUE(contains(read_file("rw.log"), logged));
        EXPECT_TRUE(contains(read_file("rw.log"), "Errors : " + std::to_string(errors) + "\n"));
        take("item_quad");
        EXPECT_EQ(held(ITEMID_QUAD_DAMAGE), 1);
    }
}

TEST_F(RandomWeapons, AChoiceAtPickupWithNothingToChooseFromGivesNothing)
{
    // UPGRADE, GIVE and CLASS choose at the touch, so with an empty list the touch fails and the
    // railgun stays. RANDOM chooses at the placing and falls back to the item itself, which can
    // then be taken as usual.
    const struct {
        const char* table;
        bool taken;
    } cases[] = {
        {"weapon_railgun\nUPGRADE\n0\n", false},
        {"weapon_railgun\nGIVE\n17\nweapon_bfg\n", false},
        {"weapon_railgun\nCLASS\n0\n", false},
        {"weapon_railgun\nUPGRADE\n", false}, // the file ends where the count should be
        {"weapon_railgun\nRANDOM\n0\n", true},
    };
    constexpr const char* NOTE = "Nothing lies here for nothing.";
    for (const auto& [table, taken] : cases) {
        SCOPED_TRACE(table);
        begin_with(table);
        GameEntity* railgun = lay("weapon_railgun");
        ASSERT_EQ(railgun->item, item_def(ITEMID_RAILGUN));
        railgun->message = NOTE;
        EXPECT_EQ(touch(railgun), taken);
        EXPECT_EQ(held(ITEMID_RAILGUN), taken ? 1 : 0);
        // The touch ends before the item's targets would fire.
        EXPECT_EQ(last_centered(ada), taken ? NOTE : "");
        EXPECT_EQ(lies_there(railgun), !taken);
        EXPECT_EQ(railgun->item, item_def(ITEMID_RAILGUN));
    }
}

// A bad keyword leaves the entry in its mode. Where the reading then stops at the count, a removed item
// stays removed; where the count lets choices be read and none is found, the item stays itself.
TEST_F(RandomWeapons, ARemovedItemStaysRemovedWhenAFurtherRecordBreaksOffAtItsCount)
{
    // The entry's old mode also decides how the lines after a bad keyword are read. Here it is
    // REMOVE, and a count is expected next; an item without an earlier record is treated as FIXED,
    // and the next line is taken as its choice.
    const struct {
        const char* second_record;
        const char* logged;
        const char* placed;
    } cases[] = {
        {"SOMETIMES\n0\n", "BAD Mode !\n0 permutations requested\nIllegal permutation count !\n", "nothing"},
        {"SOMETIMES\n17\n", "17 permutations requested\nIllegal permutation count !\n", "nothing"},
        {"SOMETIMES\n", "0 permutations requested\nIllegal permutation count !\n", "nothing"},
        {"SOMETIMES\n1\nitem_odd\n", "Can't find perm item !\nNo perm items found : ITEM_FIXED set !\n",
         "weapon_shotgun"},
        {"SOMETIMES\n1\nweapon_bfg\n", "Perm item OK : weapon_bfg\n", "nothing"},
    };
    for (const auto& [second_record, logged, placed] : cases) {
        SCOPED_TRACE(second_record);
        begin_with(std::string("weapon_shotgun\nREMOVE\nweapon_shotgun\n") + second_record);
        EXPECT_TRUE(contains(read_file("rw.log"), logged));
        EXPECT_EQ(placed_for("weapon_shotgun"), placed);
    }
}

TEST_F(RandomWeapons, KeepSixteenChoicesAndReadOn)
{
    std::string record = "item_quad\nCYCLE\n9\n";
    for (int choice = 0; choice < 9; ++choice)
        record += "ammo_slugs\n";
    // Each record's 9 is a legal count, but together they make 18. The last two are refused with
    // one error each, and the record for the beans is still read.
    begin_with(record + record + "item_beans\nREMOVE\n");
    EXPECT_EQ(wrndtbl[ITEMID_QUAD_DAMAGE].count, 16);
    EXPECT_TRUE(contains(read_file("rw.log"), "Errors : 2\n"));
    EXPECT_EQ(placed_for("item_beans"), "nothing");
}

TEST_F(RandomWeapons, AMapsOwnTableComesBeforeTheOperatorsChoice)
{
    write_file("mine.rws", "item_quad\nFIXED\nammo_cells\n");
    write_file("arena.rws", "item_quad\nFIXED\nammo_slugs\n");
    set("rwcfgin", "mine.rws");
    set("rwcfgout", "mine.log");
    set("rwcfgdef", "mine.rws"); // is not emptied

    // The map has a table under its own name, so both the table and the log go by that name. The
    // next map has none and falls back to the operator's files.
    start("", "arena");
    EXPECT_EQ(placed_for("item_quad"), "ammo_slugs");
    EXPECT_TRUE(contains(read_file("arena.log"), "Map Name : 'arena'"));
    start("", "other");
    EXPECT_EQ(placed_for("item_quad"), "ammo_cells");
    EXPECT_TRUE(contains(read_file("mine.log"), "Map Name : 'other'"));
}

TEST_F(RandomWeapons, AMapNameCannotLeadOutOfTheGameDirectory)
{
    start();
    write_file("../outside.rws", "item_quad\nREMOVE\n");
    write_file("../outside.log", "precious");
    // Called directly with a name that points one directory up, where a table and a log both lie.
    // The log must keep its text, and the REMOVE must have no effect on the quad.
    ReadInRandomWeaponTable("../outside");
    EXPECT_EQ(read_file("../outside.log"), "precious");
    EXPECT_EQ(placed_for("item_quad"), "item_quad");
}

TEST_F(RandomWeapons, TheShippedExampleShowsEveryModeWithoutAnError)
{
    // Copied under the default name before the level starts, so that the example is read like an
    // operator's own table.
    std::filesystem::copy_file(VELKOR_DATA "/velkor/example.rws", path_of("default.rws"));
    start();
    const std::string log = read_file("rw.log");
    for (const std::string mode : {"FIXED", "RANDOM", "CYCLE", "REMOVE", "UPGRADE", "GIVE", "CLASS"})
        EXPECT_TRUE(contains(log, "Mode " + mode + " OK"));
    EXPECT_TRUE(contains(log, "Errors : 0\n"));
}

} // namespace
