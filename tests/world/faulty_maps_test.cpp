// Maps with mistakes in them, which are reported and never bring the game down.
#include "tests/world/map_scene.h"

#include "game/core/spawn_table.h"

namespace {

using FaultyMaps = MapScene;

// An entity with this model reports its corner as (-33 -33 -1), since its bounds are one unit
// larger than the model on each side.
const std::string BLOCK = "model 1  -32 -32 0  32 32 64\n";

TEST_F(FaultyMaps, AreReportedOnTheConsole)
{
    // One mistake: the class and the rest of its keys, the message it must print, and whether the
    // entity is still in the map afterwards.
    struct Fault {
        std::string classname;
        const char* keys;
        const char* message;
        bool stays;
    };
    // Similar entries fail for different reasons. The light ramps lack their letters, lack a
    // speed, or have a capital letter. The elevator does find its target, itself, but that is no
    // train.
    const Fault faults[] = {
        {"func_door", "", "func_door with no brush model at (0 0 0)\n", false},
        {"func_train", "model *1", "func_train without a target at (-33 -33 -1)\n", true},
        {"func_train", "model *1 target x", "train_find: target x not found\n", true},
        {"trigger_elevator", "target x targetname x", "trigger_elevator target x is not a train\n", true},
        {"func_timer", "random 1", "func_timer at (0 0 0) has random >= wait\n", true},
        {"func_clock", "", "func_clock with no target at (0 0 0)\n", false},
        {"func_clock", "target x spawnflags 2", "func_clock with no count at (0 0 0)\n", false},
        {"trigger_key", "", "no key item for trigger_key at (0 0 0)\n", true},
        {"trigger_key", "item spoon", "item spoon not found for trigger_key at (0 0 0)\n", true},
        {"trigger_key", "item key_pass", "trigger_key at (0 0 0) has no target\n", true},
        {"trigger_gravity", "model *1", "trigger_gravity without gravity set at (0 0 0)\n", false},
        {"target_speaker", "", "target_speaker with no noise set at (0 0 0)\n", true},
        {"target_changelevel", "", "target_changelevel with no map at (0 0 0)\n", false},
        {"target_help", "", "target_help with no message at (0 0 0)\n", false},
        {"target_laser", "target x", "target_laser at (0 0 0): x is a bad target\n", true},
        {"target_lightramp", "speed 1", "target_lightramp has bad ramp () at (0 0 0)\n", false},
        {"target_lightramp", "message az", "target_lightramp has bad ramp (az) at (0 0 0)\n", false},
        {"target_lightramp", "message aZ speed 1", "target_lightramp has bad ramp (aZ) at (0 0 0)\n", false},
        {"path_corner", "", "path_corner with no targetname at (0 0 0)\n", false},
        {"misc_teleporter", "", "teleporter without a target.\n", false},
        {"misc_viper", "", "misc_viper without a target at (0 0 0)\n", false},
        {"turret_breach", "model *1 target x", "turret_breach at (0 0 0) needs a target\n", true},
        {"turret_driver", "item spoon", "turret_driver at (0 0 0) has bad item: spoon\n", true},
    };
    for (const Fault& fault : faults) {
        start(BLOCK + "{ classname " + fault.classname + " " + fault.keys + " }");
        // Some mistakes show up only when an entity first thinks and looks for its target, so the
        // map has to run before the console is read.
        run_seconds(1);
        EXPECT_TRUE(contains(console(), fault.message));
        // An entity that cannot work at all is removed, others stay without effect. A change
        // between the two fails here.
        EXPECT_EQ(find(fault.classname) != nullptr, fault.stays) << fault.message;
    }
}

bool is_map_entity(std::string_view classname)
{
    // Monsters, items, player starts and the world are left out of the heavy test below. The
    // spawner test after it goes through the whole table.
    return classname != "worldspawn" && !classname.starts_with("monster_") &&
           !classname.starts_with("item_") && !classname.starts_with("info_player");
}

// Two of each class, which are touched, used and shot. A crash, a hang or a fatal error fails the test.
TEST_F(FaultyMaps, NeverBringTheGameDown)
{
    // The sets go from no keys to hostile ones. As "it" is both name and target, entities fire
    // themselves and each other, and with killtarget they remove themselves while in use. The last
    // set holds the lowest and highest int, where negating or adding would overflow, and angles
    // far beyond a full turn.
    const char* const key_sets[] = {
        "",
        "model *1",
        "model *1 target it pathtarget it team both spawnflags 1 message az speed 1 noise x map x",
        "model *1 killtarget it target it spawnflags 6 health 1 count 1",
        ("model *1 target it spawnflags 255 speed -1 accel -1 wait -5 count -2147483648 dmg 2147483647 mass -1 "
         "style -1 lip 64 angles \"1e30 1e30 0\""),
    };
    for (const SpawnRow& row : spawns) {
        if (!is_map_entity(row.classname))
            continue;
        for (const char* keys : key_sets) {
            const std::string one =
                "{ classname " + std::string(row.classname) + " targetname it " + keys + " } ";
            // The trace names the class and keys of the round, which is the way to find the cause
            // among so many maps.
            SCOPED_TRACE(one);
            start(BLOCK + one + one);
            GameEntity* ada = join("Ada");
            run_seconds(1);
            trigger("it", ada);
            run_seconds(1);
            // The names are looked up after the use, as that may already have removed some of the
            // entities.
            for (GameEntity* ent : entities_named("it"))
                hit(ent, 500, ada);
            // A few more frames let what the hits have put off come to pass.
            run_frames(3);
        }
    }
}

// An entity brought in by a spawner appears in a running game and has no keys of its own. The rows
// include worldspawn and the other classes that the test above skips.
TEST_F(FaultyMaps, MayHaveASpawnerBringInAnyClass)
{
    lift_asset_limit();
    for (const SpawnRow& row : spawns) {
        SCOPED_TRACE(row.classname);
        start(R"({ classname worldspawn } { classname info_player_start origin "0 0 24" }
                 { classname target_spawner targetname it origin "300 0 30" target )" +
              std::string(row.classname) + " }");
        trigger("it", join("Ada"));
        // This gives the new entity time for its first thinks, where a missing key would do its
        // harm.
        run_seconds(1.5F);
    }
}

// The clock, the ramp and the laser each remember the light that they found by name. When its slot
// is used anew, the old pointer leads to another entity, which they must leave alone.
TEST_F(FaultyMaps, ThatRemoveATargetDoNotGetAStrangerInItsSlotUsed)
{
    start(R"(
        { classname light targetname it style 33 }
        { classname func_clock target it spawnflags 1 }
        { classname target_lightramp targetname ramp target it message az speed 1 }
        { classname target_laser targetname beam target it origin "0 100 0" }
    )");
    run_seconds(1);
    // This first use comes while the light is still there, so the ramp has found its target before
    // that is removed.
    trigger("ramp");
    run_seconds(1);

    GameEntity* stranger = named("it");
    // Freeing and setting up the same slot at once makes a stranger with the same address but
    // without the name "it".
    G_FreeEdict(stranger);
    G_InitEdict(stranger);
    place(stranger, {500, 0, 0});
    // Light style n is kept in config string 800 + n. The stranger has style 0, so a ramp that
    // took it for its light would change string 800.
    const std::string daylight = config_string(800);
    trigger("ramp");
    trigger("beam");
    run_seconds(2);
    // The clock writes its time into the message of its target, so a message here would show that
    // it used the stranger.
    EXPECT_EQ(stranger->message, nullptr);
    EXPECT_EQ(config_string(800), daylight);
    EXPECT_EQ(named("beam")->enemy, nullptr);
}

} // namespace
