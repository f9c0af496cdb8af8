// One process saves a battle into the folder that VELKOR_HANDOVER names, and another loads it from there.
// The filter of addresses is handed over the same way, as the script that the operator's server writes.
#include "tests/core/battle.h"

namespace {

namespace fs = std::filesystem;
using Handover = Battle;

fs::path folder()
{
    const char* name = std::getenv("VELKOR_HANDOVER");
    return name ? name : throw std::runtime_error("VELKOR_HANDOVER is not set");
}

TEST_F(Handover, Saves)
{
    fight();
    execute("save a");
    fs::remove_all(folder() / "a");
    fs::create_directories(folder());
    fs::copy(path_of("save/a"), folder() / "a", fs::copy_options::recursive);
}

TEST_F(Handover, Loads)
{
    fs::create_directories(path_of("save"));
    fs::copy(folder() / "a", path_of("save/a"), fs::copy_options::recursive);
    load_and_carry_on();
}

struct Filter : Scene {
    Filter()
    {
        set("deathmatch", "1");
        start();
    }

    bool admits(const std::string& address) { return refusal("\\name\\Ada\\ip\\" + address) != "Banned."; }
};

TEST_F(Filter, Writes)
{
    set("filterban", "0");
    execute("sv addip 10; sv writeip");
    fs::create_directories(folder());
    fs::copy_file(path_of("listip.cfg"), folder() / "listip.cfg", fs::copy_options::overwrite_existing);
}

TEST_F(Filter, Restores)
{
    ASSERT_TRUE(admits("11.1.2.3"));
    fs::copy_file(folder() / "listip.cfg", path_of("listip.cfg"), fs::copy_options::overwrite_existing);
    execute("exec listip.cfg");
    EXPECT_TRUE(admits("10.1.2.3"));
    EXPECT_FALSE(admits("11.1.2.3"));
}

} // namespace
