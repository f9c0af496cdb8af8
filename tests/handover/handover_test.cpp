// One process saves a battle into the folder that VELKOR_HANDOVER names, and another loads it from there.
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

} // namespace
