// The class file and the key file: what a class gets, and what is cut or made plain.
#include "game/items/table.h"
#include "game/player/classes/class_table.h"
#include "tests/support/scene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct ClassFile : Scene {
    // The file has to be written before start(), which loads it.
    std::span<const PlayerClassDef> read(std::string_view text)
    {
        write_file("default.class", text);
        start();
        return player_classes();
    }

    // Wraps the lines into a single class. Taking the first element is sound because even a file
    // without a class yields one.
    const PlayerClassDef& read_one(const std::string& lines) { return read("{\n" + lines + "\n}\n")[0]; }
};

TEST_F(ClassFile, WithoutAClassGivesOnePlainClass)
{
    // An empty block counts as a class. In the second text the brace follows a space and opens
    // none, so the name is ignored too and the plain class stands in.
    ASSERT_EQ(read("{\nhealth 5\n}\n{\n}\n").size(), 2U);
    const auto classes = read("name Stray\n {\n");
    ASSERT_EQ(classes.size(), 1U);
    EXPECT_STREQ(classes[0].name, "");
    EXPECT_EQ(classes[0].health, 100);
    EXPECT_EQ(classes[0].max_cells, 200);
    EXPECT_EQ(classes[0].knockback, 1);
    EXPECT_EQ(classes[0].takenfactor[mod_sentrybullet], 1);
    EXPECT_EQ(classes[0].bodyarmor.limit_count, 200);
    EXPECT_STREQ(classes[0].initial_weapon->display_name, "Blaster");
}

TEST_F(ClassFile, NumbersOutOfBoundsBecomeThePlainOnes)
{
    const PlayerClassDef& c =
        read_one("speed 10\npower 10.5\njump -1\nKNOCKBACK 0\nhealth 999\nmax_health 1000\n"
                 "max_slugs -5\nmod_rocket I2\nmod_rocket R150\nMOD_LAVA  r50\nmod_lava I11\n"
                 "mod_selfkill R0");
    EXPECT_EQ(c.speed, 10);
    EXPECT_EQ(c.power, 1);
    EXPECT_EQ(c.jump, 1);
    EXPECT_EQ(c.knockback, 0);
    EXPECT_EQ(c.health, 999);
    EXPECT_EQ(c.max_health, 100);
    EXPECT_EQ(c.max_slugs, 100);
    EXPECT_EQ(c.dealtfactor[8], 2);
    EXPECT_EQ(c.takenfactor[8], 1);
    EXPECT_EQ(c.takenfactor[19], 50);
    EXPECT_EQ(c.dealtfactor[19], 1);
    EXPECT_EQ(c.takenfactor[23], 1);
}

TEST_F(ClassFile, SetsArmorsItemsAndTheInitialWeapon)
{
    // One space ends the key, so the second belongs to the name. A bare name, a line that starts
    // with a slash, an unknown armor letter and a missing value change nothing. The initial weapon
    // goes by class name, so Railgun is not found and the shotgun stays.
    const PlayerClassDef& c =
        read_one("name  Odd\nname\n/speed 2\njacketarmor b30\njacketarmor X31\njacketarmor \n"
                 "combatarmor M7\nbodyarmor N0.5\nbodyarmor e2\nweapon_railgun 1\n"
                 "initial_weapon weapon_shotgun\ninitial_weapon Railgun");
    EXPECT_STREQ(c.name, " Odd");
    EXPECT_EQ(c.speed, 1);
    EXPECT_EQ(c.jacketarmor.pickup_count, 30);
    EXPECT_EQ(c.combatarmor.limit_count, 7);
    EXPECT_EQ(c.bodyarmor.normal_absorb, 0.5F);
    EXPECT_EQ(c.bodyarmor.energy_absorb, 2);
    EXPECT_EQ(c.inventory[ITEMID_RAILGUN], 1);
    EXPECT_EQ(c.initial_weapon, item_def(ITEMID_SHOTGUN));
}

TEST_F(ClassFile, EndsAfter32ClassesAndCountsOneLeftOpen)
{
    std::string text;
    // Writes c0 to c32, one class more than is kept.
    for (int number = 0; number < 33; ++number)
        text += "{\nname c" + std::to_string(number) + "\n}\n";
    EXPECT_STREQ(read(text).back().name, "c31");

    EXPECT_STREQ(read("{\n}\n{\n}\n{\nname Open").back().name, "Open");
    // Three classes are loaded by now, so -3 is raised to 0 and 7 lowered to 2.
    EXPECT_EQ(ParseClass(-3), 0);
    EXPECT_EQ(ParseClass(7), 2);
}

TEST_F(ClassFile, MayHaveLongPathsAndCarriageReturns)
{
    const std::string long_name(80, 'n');
    set("classfile", long_name + ".class");
    write_file(long_name + ".keys", "bind x god\r\nbind y kill\r\n");
    // The second keys line names a file that does not exist and must not wipe out the keys read
    // before.
    write_file(long_name + ".class", "{\r\nname Dos\r\ninitial_weapon weapon_railgun\r\nkeys " + long_name +
                                         ".keys\r\nkeys missing\r\n}\r\n");
    start();
    const PlayerClassDef& c = player_classes()[0];
    EXPECT_STREQ(c.name, "Dos");
    EXPECT_EQ(c.initial_weapon, item_def(ITEMID_RAILGUN));
    EXPECT_STREQ(c.keys, "bind x god\nbind y kill\n");
}

TEST_F(ClassFile, ThatHasNoRoomForItsPathIsReportedAndNotRead)
{
    // The name alone has 4106 characters, more than the 4096 that the path may take.
    const std::string name = std::string(4100, 'n') + ".class";
    set("classfile", name);
    start();
    const std::size_t length = (variable("basedir") + "/" + variable("gamedir") + "/" + name).size();
    EXPECT_TRUE(contains(console(), "Com_sprintf: overflow of " + std::to_string(length) + " in 4096\n"));
    ASSERT_EQ(player_classes().size(), 1U);
    EXPECT_STREQ(player_classes()[0].name, "");
}

TEST_F(ClassFile, CutsAKeyFileThatIsTooLongAtALineEnd)
{
    std::string keys;
    // Seven lines of 150 characters make 1050. The limit falls within the seventh, so the cut goes
    // back to the end of the sixth, at 900.
    for (int line = 0; line < 7; ++line)
        keys += std::string(149, 'k') + "\n";
    write_file("long.keys", keys);
    EXPECT_EQ(read_one("keys long.keys").keys, keys.substr(0, 900));
}

TEST_F(ClassFile, AnIndexIsClampedAndCountsOnlyWhileClassesAreOn)
{
    read("{\nskin a/a\n}\n{\nskin b/b\ninitial_weapon weapon_railgun\n}\n");
    GameEntity* ada = join("Ada");
    // Far beyond the two classes, so once classes are on it is clamped to the second, with the
    // railgun and skin b/b.
    ada->client->resp.classindex = 31;
    EXPECT_EQ(GetInitialWeapon(ada), item_def(ITEMID_BLASTER));
    EXPECT_STREQ(ClassSkin("own/own", 31), "own/own");

    set("enableclass", "1");
    set("setclassskin", "1");
    EXPECT_EQ(GetInitialWeapon(ada), item_def(ITEMID_RAILGUN));
    EXPECT_STREQ(ClassSkin("own/own", 31), "b/b");
    // Entity 0 is the world and no player, so it has no class to take a weapon from.
    EXPECT_EQ(GetInitialWeapon(entity(0)), nullptr);
}

TEST_F(ClassFile, TheBundledOneIsUnderstood)
{
    // Copies the shipped files to where the test server reads its own; the keys go along because
    // the second class refers to them.
    for (const char* name : {"default.class", "scout.keys"}) {
        std::ostringstream text;
        text << std::ifstream(std::filesystem::path(VELKOR_DATA) / "velkor" / name).rdbuf();
        write_file(name, text.str());
    }
    start();
    const auto classes = player_classes();
    ASSERT_EQ(classes.size(), 4U);
    EXPECT_EQ(classes[0].initial_weapon, item_def(ITEMID_BLASTER));
    EXPECT_EQ(classes[1].inventory[ITEMID_SCANNER], 1);
    EXPECT_TRUE(contains(classes[1].keys, "use Scanner"));
    EXPECT_EQ(classes[2].bodyarmor.limit_count, 250);
    EXPECT_EQ(classes[3].initial_weapon, item_def(ITEMID_FLAREGUN));
}

} // namespace
