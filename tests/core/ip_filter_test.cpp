// The filter of addresses: banning and admitting, its console commands and the script that keeps it.
#include "game/core/game_files.h"
#include "tests/support/scene.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// Drives the filter as an operator would, by console commands, and judges it by the replies, the
// script it writes and who may connect. The list belongs to the loaded module and not to a game,
// so each test must empty it when it ends, or its entries would ban players in the next.
struct IpFilter : Scene {
    void SetUp() override
    {
        set("deathmatch", "1");
        start();
    }

    void TearDown() override { forget_filters(); }

    std::string answer(const std::string& line)
    {
        // Without this the reply would be mixed with those of earlier commands.
        clear_records();
        execute(line);
        return console();
    }

    // The list outlasts a game, as the module stays loaded. An entry that a bad filter left free can only be
    // taken by a good one, and removed as that.
    void forget_filters()
    {
        std::istringstream lines(answer("sv listip"));
        for (std::string line; std::getline(lines, line);) {
            std::erase(line, ' ');
            if (line == "255.255.255.255")
                execute("sv addip " + line);
            execute("sv removeip " + line);
        }
    }

    // Only this one reason counts as a ban; a refusal for another cause would still pass as
    // admitted.
    bool admits(const std::string& address) { return refusal("\\name\\Ada\\ip\\" + address) != "Banned."; }
};

TEST_F(IpFilter, BansOrAdmitsWhatMatchesAlsoOnceRestoredFromItsScript)
{
    execute("sv addip 10; sv addip 192.168.0.7");
    EXPECT_FALSE(admits("10.1.2.3:27901"));
    EXPECT_FALSE(admits("192.168.44.7"));
    EXPECT_TRUE(admits("192.168.44.8"));
    EXPECT_TRUE(admits("loopback"));

    write_file("listip.cfg", "earlier");
    EXPECT_EQ(answer("sv writeip"), "Writing velkor/listip.cfg.\n");
    EXPECT_EQ(read_file("listip.cfg"), "set filterban 1\nsv addip 10.0.0.0\nsv addip 192.168.0.7\n");

    set("filterban", "0");
    // With filterban at 0 the list turns round, and only those who match it get in.
    EXPECT_TRUE(admits("10.1.2.3"));
    EXPECT_FALSE(admits("11.1.2.3"));

    // The list is emptied and filterban left at 0, so that the bans below can come only from the
    // script.
    forget_filters();
    start();
    ASSERT_EQ(answer("sv listip"), "Filter list:\n");
    execute("exec listip.cfg");
    EXPECT_FALSE(admits("10.1.2.3"));
    EXPECT_TRUE(admits("11.1.2.3"));
}

TEST_F(IpFilter, ABadFilterBansNothingAndItsPlaceIsTakenByTheNext)
{
    EXPECT_EQ(answer("sv addip 10.x"), "Bad filter address: x\n");
    EXPECT_EQ(answer("sv listip"), "Filter list:\n255.255.255.255\n");
    EXPECT_TRUE(admits("255.255.255.255"));
    EXPECT_TRUE(admits("10.1.2.3"));
    EXPECT_EQ(answer("sv removeip 255.255.255.255"), "Didn't find 255.255.255.255.\n");

    execute("sv addip 10.1");
    EXPECT_EQ(answer("sv listip"), "Filter list:\n 10.  1.  0.  0\n");
    EXPECT_FALSE(admits("10.1.2.3"));
}

TEST_F(IpFilter, EveryUseIsAnsweredOnTheConsole)
{
    const std::pair<std::string, std::string> dialogue[] = {
        {"sv TEST", "Svcmd_Test_f()\n"},
        {"sv %s", "Unknown server command \"%s\"\n"},
        {"sv addip", "Usage:  addip <ip-mask>\n"},
        {"sv removeip", "Usage:  sv removeip <ip-mask>\n"},
        {"sv addip 1.x.3", "Bad filter address: x.3\n"},
        {"sv listip", "Filter list:\n255.255.255.255\n"},
        {"sv addip " + std::string(200, '0') + "266.20", ""},
        {"sv listip", "Filter list:\n 10. 20.  0.  0\n"},
        {"sv removeip 10", "Didn't find 10.\n"},
        {"sv removeip 10.20.0.0", "Removed.\n"},
    };
    for (const auto& [line, reply] : dialogue)
        EXPECT_EQ(answer(line), reply);

    // Equal filters are not merged, so the same one can fill the list.
    for (int count = 0; count < 1024; ++count)
        execute("sv addip 1");
    EXPECT_EQ(answer("sv addip 2"), "IP filter list is full\n");
}

TEST_F(IpFilter, AScriptThatCannotBeWrittenIsReported)
{
    // This makes listip.cfg a directory, which the finished script cannot replace.
    write_file("listip.cfg/in the way", "kept");
    EXPECT_TRUE(contains(answer("sv writeip"), "Couldn't write velkor/listip.cfg\n"));
    EXPECT_FALSE(std::filesystem::exists(path_of("listip.cfg.tmp")));

    set("game", "");
    EXPECT_TRUE(contains(answer("sv writeip"), "Couldn't open Velkor 2 - Ashreign/listip.cfg\n"));
}

TEST_F(IpFilter, AFailedWriteKeepsTheEarlierFile)
{
    write_file("listip.cfg", "earlier");
    {
        // The inner block ends the object's life before the checks, by which time the temporary
        // file must be gone.
        FileReplacement script(path_of("listip.cfg").c_str());
        std::fputs("half", script.file());
        std::fgetc(script.file()); // fails, as a write to a full disk would
        EXPECT_FALSE(script.commit());
    }
    EXPECT_EQ(read_file("listip.cfg"), "earlier");
    EXPECT_FALSE(std::filesystem::exists(path_of("listip.cfg.tmp")));
}

} // namespace
