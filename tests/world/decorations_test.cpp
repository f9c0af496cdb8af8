// Decorations that loop through their frames, play once or vanish.
#include "tests/world/map_scene.h"

#include <set>

namespace {

using Decorations = MapScene;

// Each class is watched for 50 frames. The longest loops have 39 frames, 254 to 292 for instance,
// so a decoration that moves on by one at a time shows its whole loop in that span.
TEST_F(Decorations, LoopThroughTheirFrames)
{
    const std::tuple<std::string, int, int> loops[] = {
        {"viewthing", 0, 6},           {"misc_banner", 0, 15},         {"misc_blackhole", 0, 18},
        {"misc_eastertank", 254, 292}, {"misc_easterchick", 208, 246}, {"misc_easterchick2", 248, 286},
    };
    for (const auto& [classname, first, last] : loops) {
        start("{ classname " + classname + " }");
        std::set<int> shown;
        for (int frame = 0; frame < 50; ++frame, run_frames())
            shown.insert(find(classname)->s.frame);
        // The set is sorted, so its two ends are the lowest and the highest frame seen. A frame
        // outside the loop would shift one of them.
        EXPECT_EQ(*shown.begin(), first) << classname;
        EXPECT_EQ(*shown.rbegin(), last) << classname;
    }
}

TEST_F(Decorations, PlayOnceOrVanishWhenUsed)
{
    start(R"(
        { classname misc_satellite_dish targetname all origin "500 0 0" }
        { classname monster_commander_body targetname all origin "0 500 50" }
        { classname misc_blackhole targetname all }
    )");
    // The body hangs 50 above the floor and must have landed before it is used.
    run_seconds(2);
    EXPECT_NEAR(find("monster_commander_body")->s.origin.z, 0, 0.1);
    trigger("all");
    // 5 seconds are 50 frames, more than the dish needs to get to frame 37, so the check below
    // also shows that it stays there.
    run_seconds(5);
    EXPECT_EQ(find("misc_satellite_dish")->s.frame, 37);
    EXPECT_EQ(find("monster_commander_body")->s.frame, 24);
    EXPECT_EQ(count_sounds("tank/thud.wav"), 1);
    EXPECT_EQ(count("misc_blackhole"), 0);
}

} // namespace
