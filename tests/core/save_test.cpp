#include "game/core/save.h"

#include "game/items/table.h"
#include "game/player/menu.h"
#include "tests/core/battle.h"

#include <bit>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class Saves : public Battle {
public:
    // Slots 1 and 2 are the players', 3 to 10 the body queue, and 11 is the start spot.
    static constexpr int MARK = 12;
    static constexpr std::size_t CLIENT = 16 + 1564;

    std::string game_file, level_file;

    void save_small_game()
    {
        start("{ classname info_notnull message Hi target t health 258 origin \"1 0 0\" }");
        GameEntity* ada = join("Ada");
        entity(MARK)->enemy = ada;
        entity(MARK)->placed_item = item_def(ITEMID_SHOTGUN);
        entity(MARK)->spawn_origin.x = entity(MARK)->fuse_time = ada->client->flashfade = 1;
        entity(MARK)->think = saved<G_FreeEdict>;
        PMenu_Open(ada, titled_menu("Menu"));
        execute("save a");
        game_file = read_file("save/a/game.sav");
        level_file = read_file("save/a/levels/test.sav");
    }

    std::string error_of(void (*read)(const char*), std::string_view bytes)
    {
        write_file("damaged", bytes);
        const std::string path = path_of("damaged");
        server().engine().world.links.clear();
        return fatal_error([&] { read(path.c_str()); });
    }

    static std::string bytes_of(std::uint32_t word)
    {
        std::string bytes{char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
        return std::endian::native == std::endian::big ? bytes : std::string(bytes.rbegin(), bytes.rend());
    }
};

TEST_F(Saves, HoldTheImagesOfA32BitMachineInThisOnesByteOrder)
{
    save_small_game();
    const auto expect_words = [](const std::string& file, std::size_t base,
                                 std::map<int, std::uint32_t> words) {
        for (const auto& [offset, word] : words)
            EXPECT_EQ(file.substr(base + offset, 4), bytes_of(word)) << "at " << base << " + " << offset;
    };
    constexpr std::uint32_t ONE = 0x3F800000, NONE = 0xFFFFFFFF;

    ASSERT_EQ(game_file.size(), 16 + 1564 + 2 * 4016);
    EXPECT_EQ(game_file.substr(0, 16), std::string("Nov 18 2022\0\0\0\0\0", 16));
    expect_words(game_file, 16, {{1028, 0}, {1544, 2}, {1548, 1024}, {1560, 0}});
    EXPECT_EQ(game_file.substr(CLIENT + 700, 3), "Ada");
    expect_words(game_file, CLIENT,
                 {{1788, 8}, {3432, 8}, {3580, 0}, {3584, 0}, {3624, NONE}, {3916, NONE}, {4012, ONE}});

    expect_words(level_file, 0, {{0, 1160}, {8, 2}, {8 + 204, 0}, {8 + 240, NONE}, {8 + 292, 0}, {312, 0}});
    const auto images = images_in(level_file);
    expect_words(level_file, images.at(1), {{84, 0}, {96, 0}, {100, 0}});
    expect_words(level_file, images.at(MARK),
                 {{0, MARK},
                  {4, ONE},
                  {256, NONE},
                  {268, 0},
                  {276, 3},
                  {280, 13},
                  {432, 0xFF000000},
                  {436, 0x01000000 | enrolling::hash("G_FreeEdict")},
                  {480, 258},
                  {540, 1},
                  {648, NONE},
                  {1000, ONE},
                  {1092, 12},
                  {1156, ONE}});
    EXPECT_EQ(level_file.substr(images.at(MARK) + 1160, 18), std::string("info_notnull\0t\0Hi\0", 18));
    EXPECT_TRUE(level_file.ends_with(bytes_of(NONE)));
}

TEST_F(Saves, CutAtAnyLengthAreRefused)
{
    set("maxentities", "32");
    save_small_game();
    for (const auto& [read, bytes] : {std::pair(&ReadLevel, level_file), std::pair(&ReadGame, game_file)}) {
        write_file("cut", bytes);
        const std::string path = path_of("cut");
        for (std::size_t length = bytes.size(); length-- > 0;) {
            std::filesystem::resize_file(path, length);
            ASSERT_NE(fatal_error([&, read = read] { read(path.c_str()); }), "") << length;
        }
    }
}

TEST_F(Saves, WithADamagedWordAreRefusedForIt)
{
    save_small_game();
    const std::size_t mark = images_in(level_file).at(MARK);
    const struct {
        void (*read)(const char*);
        std::size_t offset;
        std::uint32_t word;
        const char* error;
    } cases[] = {
        {ReadLevel, 0, 1164, "ReadLevel: mismatched edict size"},
        {ReadLevel, 8 + 296, 8, "body_queue_next"},
        {ReadLevel, mark - 4, 1024, "slot number"},
        {ReadLevel, mark - 4, 10, "slot number"},
        {ReadLevel, mark + 280, 12, "not terminated (classname)"},
        {ReadLevel, mark + 280, 0x7FFFFFFF, "too long (classname)"},
        {ReadLevel, mark + 540, 1024, "outside its table (enemy)"},
        {ReadLevel, mark + 648, 93, "outside its table (item)"},
        {ReadLevel, mark + 436, 0x40000001, "can't translate offset/segment"},
        {ReadLevel, mark + 444, 0x01000000 | enrolling::hash("G_FreeEdict"), "wrong signature (touch)"},
        {ReadLevel, mark + 560, MARK, "circle"},
        {ReadLevel, 312, 0xFFFFFFFF, "world"},
        {ReadGame, 0, 0, "Savegame from an older version.\n"},
        {ReadGame, 16 + 1544, 1, "maxclients"},
        {ReadGame, 16 + 1548, 0x7FFFFFFF, "maxentities"},
        {ReadGame, CLIENT + 3600, 256, "ammoslot"},
    };
    for (const auto& [read, offset, word, error] : cases) {
        std::string bytes = read == ReadGame ? game_file : level_file;
        EXPECT_THAT(error_of(read, bytes.replace(offset, 4, bytes_of(word))), HasSubstr(error));
    }
}

TEST_F(Saves, BringTheirOwnCountOfSlotsAndNoNumberThatIsNone)
{
    save_small_game();
    EXPECT_EQ(error_of(ReadGame, game_file.replace(16 + 1548, 4, bytes_of(2000))), "");
    EXPECT_EQ(globals.max_edicts, 2000);
    EXPECT_EQ(
        error_of(ReadLevel, level_file.replace(images_in(level_file).at(MARK) + 4, 4, bytes_of(0x7FC00000))),
        "");
    EXPECT_EQ(entity(MARK)->s.origin.x, 0);
    EXPECT_FALSE(entity(1)->client->pers.isconnected);
}

TEST_F(Saves, ThatCannotBeWrittenAreFatalAndKeepTheEarlierFile)
{
    save_small_game();
    const std::string path = path_of("save/a/game.sav");
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    EXPECT_EQ(fatal_error([&] { WriteGame(path.c_str(), true); }), "Couldn't write " + path);
    EXPECT_TRUE(read_file("save/a/game.sav") == game_file);
    EXPECT_EQ(fatal_error([] { WriteLevel("/nowhere/a.sav"); }), "Couldn't open /nowhere/a.sav");
}

TEST_F(Saves, LeaveWhatAPlayerHeldBehindWithTheMap)
{
    fight();
    for (const char* step : {"gamemap other", "gamemap test", "load auto"}) {
        execute(step);
        EXPECT_EQ(entity(1)->client->guidedmissile, nullptr) << step;
        EXPECT_EQ(entity(2)->client->chasecambody, nullptr) << step;
        EXPECT_EQ(count("chasecam"), 0) << step;
        run_frames(3);
    }
    EXPECT_GT(named("gate")->s.origin.z, 60);
}

TEST_F(Saves, KeepTheTimeOfDay)
{
    set("nightmare", "1");
    set("nighttime", "0.1");
    set("lighttime", "0.1");
    start();
    run_seconds(8);
    execute("save a; load a");
    run_seconds(3);
    EXPECT_EQ(config_string(CONFIG_LIGHT_STYLES), "m");
    run_seconds(2);
    EXPECT_EQ(config_string(CONFIG_LIGHT_STYLES), "a");
}

TEST(Enrolments, NeverShareACode)
{
    std::map<std::uint32_t, std::string_view> names;
    for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next)
        EXPECT_TRUE(names.emplace(entry->code, entry->name).second)
            << entry->name << ", " << names[entry->code];
    EXPECT_GT(names.size(), 100U);
}

} // namespace
