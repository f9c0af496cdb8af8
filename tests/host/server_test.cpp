// The server: its console, its strictness, and the order in which it calls the game.
#include "tests/host/fake_game.h"

#include "host/files.h"

#include <csignal>
#include <cstring>
#include <random>
#ifndef _WIN32
#include <sys/time.h>
#endif

namespace {

using Server = FakeGame;

// Drives the server by console commands and by the engine's function table, then compares
// variables, recorded messages and the fake game's list of calls. The plain tests cover the
// console, the checks on what a game passes in, tagged memory, the asset tables and map changes.
// The Saves tests add a save directory and a connected player, and follow levels out to disk and
// back. One of them runs under a stream of timer signals.
TEST_F(Server, VariablesKeepTheirFirstDefaultAndLatchWhileAMapRuns)
{
    ConsoleVar* skill = gi.cvar("skill", "1", CVARFLAG_LATCH);
    // A second request gives the same variable: the value stays 1 and the flags are joined.
    EXPECT_EQ(gi.cvar("skill", "3", CVARFLAG_SERVERINFO), skill);
    EXPECT_EQ(skill->value, 1);
    EXPECT_EQ(skill->flags, CVARFLAG_LATCH | CVARFLAG_SERVERINFO);
    // No map runs yet, so the latched variable takes the 2 at once.
    gi.cvar_set("skill", "2");

    start();
    skill->modified = false;
    // The 3 has to wait, even through gamemap, and the attempt to change basedir has no effect.
    server.execute("skill 3; set basedir elsewhere; gamemap second");
    EXPECT_STREQ(skill->string, "2");
    EXPECT_FALSE(skill->modified);
    EXPECT_STREQ(gi.cvar("basedir", "", 0)->string, ".");

    // A new game by map is the point where the waiting value comes in.
    server.execute("map first");
    EXPECT_EQ(skill->value, 3);
    EXPECT_TRUE(skill->modified);
    // The forced set doesn't wait, although a map is running.
    EXPECT_EQ(gi.cvar_forceset("skill", "0.5")->value, 0.5f);
}

TEST_F(Server, CommandsAreCutIntoWords)
{
    start();
    // The comment runs to the end of its line and swallows the second set, so a stays 1. In the
    // next line the quotes keep the semicolon inside one word: sv, say, one; two, three.
    server.execute("set a 1 // no; set a 2\n sv  say \"one; two\" three ");
    EXPECT_EQ(gi.cvar("a", "", 0)->value, 1);
    EXPECT_EQ(gi.argc(), 4);
    EXPECT_STREQ(gi.argv(2), "one; two");
    // An index past the last word gives an empty string, not null.
    EXPECT_STREQ(gi.argv(4), "");
    EXPECT_STREQ(gi.args(), "say \"one; two\" three");
}

TEST_F(Server, BreachesOfTheRulesFailTheRun)
{
    start();
    // Slot 3, the first after the world and two players, which is where the entity 3 of the
    // messages below comes from.
    GameEntity* crate = ref(add(SOLIDITY_BOX, {}));
    const Vec3 nowhere{0, NAN, 0};
    const std::string long_layout(1400, 'x');
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"lost 3 things", [&] { gi.error("lost %d things", 3); }},
        {"linkentity: null entity", [&] { gi.linkentity(nullptr); }},
        {"sound: null entity", [&] { gi.sound(nullptr, CHANNEL_AUTO, 1, 1, 1, 0); }},
        {"setmodel: null", [&] { gi.setmodel(crate, nullptr); }},
        {"no model *1", [&] { gi.setmodel(crate, "*1"); }},
        {"entity 3 is no player", [&] { gi.cprintf(crate, PRINTLEVEL_HIGH, "hello"); }},
        {"non-finite", [&] { gi.pointcontents(&nowhere); }},
        {"not sent", [&] { gi.WriteByte(3); }},
        {"overflows the packet", [&] { gi.WriteString(long_layout.c_str()); }},
        {"bad index", [&] { gi.configstring(CONFIG_COUNT, ""); }},
        {"TagFree", [&] { gi.TagFree(crate); }},
    };
    // Each expected text needs to be only a part of the message.
    for (const auto& [message, breach] : cases)
        EXPECT_TRUE(contains(fatal_error(breach), message));

    // The breaches above may have left records, which would spoil the check for silence below.
    // Printing or sending to an entity that is no player is dropped without an error.
    server.engine().recorder.clear();
    server.call([&] {
        gi.centerprintf(crate, "hello");
        gi.unicast(crate, true);
    });
    EXPECT_TRUE(server.engine().recorder.prints.empty() && server.engine().recorder.messages.empty());
}

// A test may call the game's code directly. What that leaves unsent must not slip into the next message.
TEST_F(Server, BytesLeftUnsentOutsideAnEntryPointFailTheNextOne)
{
    start();
    const Vec3 origin{};
    const auto send_kind_9 = [&] {
        gi.WriteByte(9);
        gi.multicast(&origin, MULTICAST_EVERYBODY);
    };
    // Written outside server.call, so nothing notices it until the next entry point runs.
    gi.WriteByte(3);
    EXPECT_TRUE(contains(fatal_error(send_kind_9), "kind 3 was written but not sent"));
    // The failure also threw the stray byte away, so the same call now goes through.
    EXPECT_EQ(fatal_error(send_kind_9), "");
    EXPECT_EQ(server.engine().recorder.messages.back().values.size(), 1u);
}

TEST_F(Server, TaggedBlocksStartZeroedAndGoWithTheirTag)
{
    constexpr int GAME_TAG = 765;
    constexpr int LEVEL_TAG = 766;
    const auto is_zeroed = [](void* block, int size) {
        const auto* bytes = static_cast<const unsigned char*>(block);
        return std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte == 0; });
    };
    void* game_block = gi.TagMalloc(64, GAME_TAG);
    ASSERT_TRUE(is_zeroed(game_block, 64));
    // Dirties the block, so that memory used again without clearing would show.
    std::memset(game_block, 0xff, 64);
    // A block under another tag, which must outlive the freeing of the first.
    gi.TagMalloc(8, LEVEL_TAG);

    gi.FreeTags(GAME_TAG);
    const host::TaggedMemory& memory = server.engine().memory;
    EXPECT_EQ(memory.block_count(GAME_TAG), 0u);
    EXPECT_EQ(memory.block_count(LEVEL_TAG), 1u);
    EXPECT_TRUE(contains(fatal_error([&] { gi.TagFree(game_block); }), "not a block of TagMalloc"));
    EXPECT_TRUE(is_zeroed(gi.TagMalloc(64, GAME_TAG), 64)); // perhaps where the freed block was
}

TEST_F(Server, AssetTablesOverflowUnlessTheLimitIsLifted)
{
    start();
    // Index 0 means no sound, so 255 names fill the table, 1 to 255.
    for (int index = 1; index < 256; ++index)
        ASSERT_EQ(gi.soundindex(std::to_string(index).c_str()), index);
    // A known name gets its old index, even with the table full.
    EXPECT_EQ(gi.soundindex("7"), 7);
    EXPECT_EQ(gi.soundindex(nullptr), 0);
    EXPECT_EQ(server.engine().config.get(CONFIG_SOUNDS + 255), "255");
    EXPECT_TRUE(contains(fatal_error([&] { gi.soundindex("one more"); }), "overflow"));

    server.options.unlimited_assets = true;
    start();
    for (int index = 1; index < 300; ++index)
        ASSERT_EQ(gi.soundindex(std::to_string(index).c_str()), index);
    // Sounds beyond the usual limit must not spill over into the names of images.
    EXPECT_EQ(server.engine().config.get(CONFIG_IMAGES + 1), "");
}

TEST_F(Server, AQueuedMapChangeFollowsTheFrameAndKeepsTheClients)
{
    start();
    // The fake game refuses addresses that begin with 10., so of the two connects noted below only
    // one leads to a begin.
    EXPECT_EQ(server.connect("\\ip\\10.0.0.1").refusal, "Banned.");
    server.begin(server.connect("\\name\\Ada").slot);
    EXPECT_EQ(take_calls(), "Init Spawn(first,) Frame Frame Connect Connect Begin ");

    records[1].s.event = 2;
    // The film before the plus sign is passed over, the star is no part of the map's name, and
    // what follows the dollar sign is the spawn point.
    gi.AddCommandString("gamemap \"film.cin+*second$gate\"\n");
    server.run_frame();
    // The queued command runs after the frame that was asked for. The player begins again without
    // a new connect.
    EXPECT_EQ(take_calls(), "Frame Spawn(second,gate) Frame Frame Begin ");
    // An event set on the old map must not play again on the new one.
    EXPECT_EQ(records[1].s.event, 0);
}

class Saves : public FakeGame {
protected:
    Saves()
    {
        // The random part keeps test processes that run side by side out of each other's saves.
        server.options.save_directory =
            testing::TempDir() + "velkor-saves-" + std::to_string(std::random_device()());
        start();
        server.begin(server.connect("").slot);
        gi.soundindex("drawn.wav");
        // Drops the calls of the set-up, so a test sees only its own.
        take_calls();
    }

    ~Saves() override { std::filesystem::remove_all(server.options.save_directory); }
};

TEST_F(Saves, AVisitedMapIsReadBackUntilANewUnitStarts)
{
    server.execute("gamemap second");
    // The level that is left is written with the player's slot out of use, and the autosave
    // follows once the new map has run its first frames.
    EXPECT_EQ(take_calls(), "WriteEmptyLevel Spawn(second,) Frame Frame Autosave Begin ");
    server.execute("gamemap first");
    // The map is spawned as usual first, and the stored level is then read over it.
    EXPECT_EQ(take_calls(), "WriteEmptyLevel Spawn(first,) Frame Frame ReadLevel Autosave Begin ");
    server.execute("gamemap *second");
    // The star starts a new unit: the old level isn't written, and second isn't read back although
    // it was visited.
    EXPECT_EQ(take_calls(), "Spawn(second,) Frame Frame Autosave Begin ");
}

TEST_F(Saves, ALoadBringsBackTheRulesAndTheIndexes)
{
    gi.cvar("coop", "1", CVARFLAG_LATCH);
    server.execute("save slot1");
    EXPECT_EQ(take_calls(), "WriteLevel WriteGame ");
    // coop is latched, so the 0 takes hold only with the new game that map starts. The load then
    // has to bring back the 1.
    server.execute("set coop 0; map second");
    take_calls();

    // What the spawn links is forgotten before the level is read, which links its own.
    const Vec3 mins{-64, -64, -64};
    const Vec3 maxs{64, 64, 64};
    add(SOLIDITY_BOX, {});
    server.execute("load slot1");
    // Shutdown is still in the text, so get_game_api didn't run again to clear it. The box
    // therefore keeps its slot, and Spawn links it once more.
    EXPECT_EQ(take_calls(), "Shutdown Init ReadGame Spawn(first,) Frame Frame ReadLevel Connect Begin ");
    std::array<GameEntity*, 4> found{};
    EXPECT_EQ(gi.BoxEdicts(&mins, &maxs, found.data(), std::ssize(found), AREAKIND_SOLID), 0);
    EXPECT_EQ(gi.cvar("coop", "", 0)->value, 1);
    // Asked for before the old name on purpose: had the table been lost, this one would get index
    // 1.
    EXPECT_EQ(gi.soundindex("new.wav"), 2);
    EXPECT_EQ(gi.soundindex("drawn.wav"), 1);
    // A name that leads out of the save directory is refused.
    EXPECT_THROW(server.execute("save ../outside"), host::FatalError);
}

TEST_F(Saves, AFailedSaveLeavesTheEarlierOneWhole)
{
    // The good save is made on first and the failing one on second, so the map that load spawns
    // tells which of them is on disk.
    server.execute("save slot1; gamemap second");
    saves_fail = true;
    EXPECT_THROW(server.execute("save slot1"), host::FatalError);
    saves_fail = false;
    take_calls();

    server.execute("load slot1");
    EXPECT_EQ(take_calls(), "Shutdown Init ReadGame Spawn(first,) Frame Frame ReadLevel Connect Begin ");
}

#ifndef _WIN32
// A timer that interrupts the process all the time, as a program that runs the server may set one.
class Interruptions {
public:
    Interruptions()
    {
        struct sigaction ignore {};
        ignore.sa_handler = [](int) {};
        // The handler goes in before the timer starts, since an unhandled SIGALRM ends the
        // process. Without SA_RESTART in its flags, a system call that is cut short may fail with
        // EINTR instead of going on by itself.
        sigaction(SIGALRM, &ignore, &before_);
        const itimerval often{{0, 20}, {0, 20}}; // microseconds
        setitimer(ITIMER_REAL, &often, nullptr);
    }

    ~Interruptions()
    {
        const itimerval never{};
        // Stops the timer before the old handler returns, or a late alarm could meet the default
        // action and end the process.
        setitimer(ITIMER_REAL, &never, nullptr);
        sigaction(SIGALRM, &before_, nullptr);
    }

private:
    struct sigaction before_ {};
};

TEST_F(Saves, ASaveIsWholeThoughSignalsKeepCuttingIn)
{
    const std::filesystem::path visited = server.options.save_directory / ".visited" / "levels";
    // 4 MiB for each file, so that copying one spans many ticks of the timer.
    const std::string big(4 << 20, 'x');
    for (const char* map : {"a.sav", "b.sav", "c.sav"})
        host::write_file(visited / map, big);

    // Made only after the files are written, so that the signals fall on the saves and not on the
    // set-up.
    const Interruptions interruptions;
    for (int save = 0; save < 10; ++save)
        server.execute("save slot1");
    EXPECT_EQ(std::filesystem::file_size(server.options.save_directory / "slot1" / "levels" / "c.sav"),
              big.size());
}
#endif

} // namespace
