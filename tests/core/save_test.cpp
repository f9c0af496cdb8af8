// Saved games and levels: their images, what a damaged or cut file meets, and what a load gives back.
#include "game/core/save.h"

#include "game/core/damage.h"
#include "game/core/maths.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/ctf/grapple.h"
#include "game/player/menu.h"
#include "tests/core/battle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <set>
#include <sstream>

namespace {

using testing::HasSubstr;

// Each test gets a battle map server from Battle, saves through the game's own commands and keeps
// the resulting files as byte strings. Damage is done to those strings and written to another
// file, so the tests can pin single words by their offsets.
class Saves : public Battle {
public:
    // Slots 1 and 2 are the players', 3 to 10 the body queue, and 11 is the start spot.
    static constexpr int MARK = 12;
    // Offset 1580, where the first client image begins in game.sav: a 16-byte header and a
    // 1564-byte game image come before it. The second client follows 4016 bytes later.
    static constexpr std::size_t CLIENT = 16 + 1564;

    // Filled by save_small_game() or straight from a save. Tests that try several damages copy
    // them first, so that one case does not carry over into the next.
    std::string game_file, level_file;

    // Saves a level in which one entity holds a value of each kind that needs its own treatment in
    // a file: text, a number, a float, a pointer to an entity, one to an item and one to a
    // function. The offsets in the tests below count on exactly these values.
    void save_small_game()
    {
        // The entity is the first of the map to need a free slot, so it lands in MARK. Health 258
        // is 0x0102, two different bytes, so a wrong byte order shows; an x of 1 gives the float
        // pattern 0x3F800000.
        start("{ classname info_notnull message Hi target t health 258 origin \"1 0 0\" }");
        GameEntity* ada = join("Ada");
        entity(MARK)->enemy = ada;
        entity(MARK)->placed_item = item_def(ITEMID_SHOTGUN);
        entity(MARK)->spawn_origin.x = entity(MARK)->fuse_time = ada->client->flashfade = 1;
        // The callback comes through saved<>, and the image test below expects its enrolled code
        // in the file in place of an address.
        entity(MARK)->think = saved<G_FreeEdict>;
        PMenu_Open(ada, titled_menu("Menu"));
        execute("save a");
        game_file = read_file("save/a/game.sav");
        level_file = read_file("save/a/levels/test.sav");
    }

    // Returns the text of the fatal error that the reader raised, or an empty string when it took
    // the bytes. Tests use the empty result to prove that a changed file still loads.
    std::string error_of(void (*read)(const char*), std::string_view bytes)
    {
        write_file("damaged", bytes);
        const std::string path = path_of("damaged");
        // One test may read dozens of levels in a row. Links left by the level before would
        // otherwise still stand when the next read places its entities.
        server().engine().world.links.clear();
        return fatal_error([&] { read(path.c_str()); });
    }

    // The four bytes of a word as this machine stores them in memory. 258 is 0x00000102 and gives
    // 02 01 00 00 on a little-endian machine, 00 00 01 02 on a big-endian one.
    static std::string bytes_of(std::uint32_t word)
    {
        // Built from a list of characters, the string keeps its zero bytes and is four long for
        // every word; a C string would end at the first zero.
        std::string bytes{char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
        return std::endian::native == std::endian::big ? bytes : std::string(bytes.rbegin(), bytes.rend());
    }
};

// Sizes and offsets here are those of structures with 4-byte pointers, whatever the pointer size
// of the machine that runs the test. A field that moves or changes its width breaks these numbers,
// and with them the saves already on disk.
TEST_F(Saves, HoldTheImagesOfA32BitMachineInThisOnesByteOrder)
{
    save_small_game();
    // Compares words at offsets counted from the start of an image, so that the same table works
    // wherever the image lies in the file. The message names both numbers, as the offset alone
    // would not tell which image failed.
    const auto expect_words = [](const std::string& file, std::size_t base,
                                 const std::map<int, std::uint32_t>& words) {
        for (const auto& [offset, word] : words)
            EXPECT_EQ(file.substr(base + offset, 4), bytes_of(word)) << "at " << base << " + " << offset;
    };
    // ONE is the bit pattern of the float 1 and NONE that of the integer -1, which stands in the
    // file where an index has nothing to point to.
    constexpr std::uint32_t ONE = 0x3F800000, NONE = 0xFFFFFFFF;

    // 16 + 1564 + 2 * 4016 = 9612 bytes, with two clients because the server has two player slots.
    // Nothing may follow the last client.
    ASSERT_EQ(game_file.size(), 16 + 1564 + 2 * 4016);
    // The length is given because the literal holds zeros: eleven characters of text and five of
    // padding make up the 16.
    EXPECT_EQ(game_file.substr(0, 16), std::string("Nov 18 2022\0\0\0\0\0", 16));
    // Offset 1544 holds the count of clients and 1548 that of entities, the two words that the
    // damage tests below overwrite.
    expect_words(game_file, 16, {{1028, 0}, {1544, 2}, {1548, 1024}, {1560, 0}});
    EXPECT_EQ(game_file.substr(CLIENT + 700, 3), "Ada");
    expect_words(game_file, CLIENT,
                 {{1788, 8}, {3432, 8}, {3580, 0}, {3584, 0}, {3624, NONE}, {3916, NONE}, {4012, ONE}});

    // The first word is the size of an entity image, 1160. The level image starts at 8 and ends at
    // 312, where the slot number of the first entity stands: 0, the world.
    expect_words(level_file, 0, {{0, 1160}, {8, 2}, {8 + 204, 0}, {8 + 240, NONE}, {8 + 292, 0}, {312, 0}});
    const auto images = images_in(level_file);
    expect_words(level_file, images.at(1), {{84, 0}, {96, 0}, {100, 0}});
    // Pointers have become numbers: enemy at 540 is Ada's slot 1, and a text is its length with
    // the closing zero, 13 for info_notnull and 3 for Hi. A callback has its group in the top byte
    // and a hash of its name below; the empty prethink at 432 has the group 0xFF. The word at 1156
    // is the last of the image.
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
    // The texts follow the image directly, each with its zero: 13 + 2 + 3 = 18 bytes. Their
    // lengths in the image are what tells a reader where one ends and the next begins.
    EXPECT_EQ(level_file.substr(images.at(MARK) + 1160, 18), std::string("info_notnull\0t\0Hi\0", 18));
    // Where the next slot number would stand, -1 ends the list of entities.
    EXPECT_TRUE(level_file.ends_with(bytes_of(NONE)));
}

// A reader has to notice the end of the file at every single byte, be it inside a header, an
// image, a text or the closing marker.
TEST_F(Saves, CutAtAnyLengthAreRefused)
{
    set("maxentities", "32");
    save_small_game();
    for (const auto& [read, bytes] : {std::pair(&ReadLevel, level_file), std::pair(&ReadGame, game_file)}) {
        write_file("cut", bytes);
        const std::string path = path_of("cut");
        // The test comes before the decrement, so the first length is one byte short of the whole
        // file and the last is 0, the empty file. Lengths only shrink, so one written file serves
        // for all of them.
        for (std::size_t length = bytes.size(); length-- > 0;) {
            std::filesystem::resize_file(path, length);
            // The capture read = read gives the lambda a plain variable, since a structured
            // binding is not captured by every compiler. The assertion stops at the first length
            // that loads and prints it.
            ASSERT_NE(fatal_error([&, read = read] { read(path.c_str()); }), "") << length;
        }
    }
}

// One word is changed at a time and the rest of the file stays valid, so the error that comes back
// belongs to that word.
TEST_F(Saves, WithADamagedWordAreRefusedForIt)
{
    save_small_game();
    const std::size_t mark = images_in(level_file).at(MARK);
    // Many values lie just past a limit: 1024 is one more than the last slot, 8 one more than the
    // last of the eight queued bodies, and a length of 12 leaves out the zero of info_notnull.
    // Slot 10 comes after 11 and so breaks the rising order, while 560 makes the entity point to
    // itself. A touch with a think's code has a known name but the wrong group, and -1 at 312 ends
    // the list before the world.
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
        // A fresh copy for each case. Four bytes replace four, so nothing behind them shifts and
        // the later offsets stay true.
        std::string bytes = read == ReadGame ? game_file : level_file;
        EXPECT_THAT(error_of(read, bytes.replace(offset, 4, bytes_of(word))), HasSubstr(error));
    }
}

// Each entity of the battle is given what it cannot play: a callback that takes what it lacks for granted.
TEST_F(Saves, WhoseEntitiesCannotRunWhatTheyHoldAreRefusedForIt)
{
    // The battle supplies a soldier, a chase camera and a frozen monster; the extra entity has
    // none of their abilities, so it fails for nearly any callback that expects some.
    fight(R"({ classname info_notnull targetname plain origin "0 300 40" })");
    execute("save a");
    level_file = read_file("save/a/levels/test.sav");
    const auto images = images_in(level_file);
    // Slots are looked up while the battle still stands, because every read below loads other
    // entities over it.
    const int plain = slot_of(named("plain")), soldier = slot_of(named("burnt")),
              camera = slot_of(entity(2)->client->chasecament), frozen = slot_of(named("chilled"));
    // Finds the code under which a callback is enrolled, group included. A misspelt name is
    // reported and yields 0; ADD_FAILURE is used as a fatal assertion cannot stand in a function
    // that returns a value.
    const auto code = [](std::string_view name) {
        for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next) {
            if (entry->name == name)
                return entry->code;
        }
        ADD_FAILURE() << name << " is not enrolled";
        return 0U;
    };
    // Each case puts one word into one field of one slot, and the field is named in brackets at
    // the end of the error. Two kinds of refusal recur: the entity lacks something that the
    // callback uses, or the callback may stand only in think and was put elsewhere. The camera
    // differs: its callback stays, but its owner becomes the soldier, who is no player. Slot 0 is
    // the world, which cannot be freed.
    const struct {
        int slot;
        std::size_t offset;
        std::uint32_t word;
        std::string error;
    } cases[] = {
        {plain, 428, std::bit_cast<std::uint32_t>(5.0F), "has a think time but no think (think_time)"},
        {plain, 436, code("droptofloor"), "cannot run droptofloor, which needs an item (think)"},
        {plain, 432, code("ChasecamTrack"),
         "cannot run ChasecamTrack, which needs a player as its owner (prethink)"},
        {plain, 448, code("actor_use"),
         "cannot run actor_use, which needs a monster's callbacks and animation (use)"},
        {plain, 448, code("func_timer_use"), "cannot run func_timer_use, which needs a think (use)"},
        {plain, 436, code("AngleMove_Begin"),
         "cannot run AngleMove_Begin, which needs a mover's speed (think)"},
        {plain, 432, code("train_resume"),
         "cannot run train_resume, which needs a corner to head for (prethink)"},
        {camera, 256, static_cast<std::uint32_t>(soldier),
         "cannot run ChasecamTrack, which needs a player as its owner (prethink)"},
        {soldier, 456, code("player_die"), "cannot run player_die, which needs a player (die)"},
        {soldier, 812, code("monster_think"), "cannot run monster_think but as its think (attack)"},
        {frozen, 788, code("UnfreezeMonster"), "cannot run UnfreezeMonster but as its think (stand)"},
        {plain, 448, code("func_clock_use"), "cannot run func_clock_use, which needs a think (use)"},
        {plain, 432, code("barrel_explode"), "cannot run barrel_explode but as its think (prethink)"},
        {plain, 432, code("tracker_fly"), "cannot run tracker_fly but as its think (prethink)"},
        {plain, 432, code("energyvortex_think"), "cannot run energyvortex_think but as its think (prethink)"},
        {plain, 432, code("Sentry_Think"), "cannot run Sentry_Think but as its think (prethink)"},
        {plain, 436, code("DoRespawn"), "cannot run DoRespawn, which needs an item (think)"},
        {plain, 432, code("RuvuvaSpawn"), "cannot run RuvuvaSpawn but as its think (prethink)"},
        {plain, 432, code("prox_open"), "cannot run prox_open but as its think (prethink)"},
        {plain, 432, code("turret_breach_think"),
         "cannot run turret_breach_think but as its think (prethink)"},
        {plain, 432, code("turret_breach_finish_init"),
         "cannot run turret_breach_finish_init but as its think (prethink)"},
        {0, 444, code("NapalmGrenade_Touch"),
         "cannot run NapalmGrenade_Touch, which needs a slot that can be freed (touch)"},
        {plain, 768, code("Move_Begin"), "cannot run Move_Begin but as its think (endfunc)"},
        {plain, 768, code("Move_Final"), "cannot run Move_Final but as its think (endfunc)"},
        {plain, 768, code("Move_Done"), "cannot run Move_Done but as its think (endfunc)"},
        {plain, 768, code("Think_AccelMove"), "cannot run Think_AccelMove but as its think (endfunc)"},
        {plain, 768, code("AngleMove_Begin"), "cannot run AngleMove_Begin but as its think (endfunc)"},
        {plain, 768, code("AngleMove_Final"), "cannot run AngleMove_Final but as its think (endfunc)"},
        {plain, 768, code("AngleMove_Done"), "cannot run AngleMove_Done but as its think (endfunc)"},
        {soldier, 492, 1, "has a number out of range (dead_state)"},
        {soldier, 260, MOVE_WALK, "has a number out of range (movetype)"},
    };
    for (const auto& [slot, offset, word, error] : cases) {
        std::string bytes = level_file;
        // Copied before the read, which loads over the entity that the name belongs to. The
        // expected text then reads like "entity N (info_notnull) cannot run ...", so slot, class
        // and reason are all checked.
        const std::string classname = entity(slot)->classname;
        EXPECT_THAT(error_of(ReadLevel, bytes.replace(images.at(slot) + offset, 4, bytes_of(word))),
                    HasSubstr("entity " + std::to_string(slot) + " (" + classname + ") " + error));
    }
}

// Two odd values that a load accepts: a number of entities other than the server's, and a float
// that is not a number.
TEST_F(Saves, BringTheirOwnCountOfSlotsAndNoNumberThatIsNone)
{
    save_small_game();
    // The server runs with 1024 slots and the file asks for 2000; the file wins, as the next line
    // shows.
    EXPECT_EQ(error_of(ReadGame, game_file.replace(16 + 1548, 4, bytes_of(2000))), "");
    EXPECT_EQ(globals.max_edicts, 2000);
    // Offset 4 is the x of the origin, and 0x7FC00000 is a NaN. It comes back as 0, since a NaN
    // fails every comparison and would spread through each sum it enters.
    EXPECT_EQ(
        error_of(ReadLevel, level_file.replace(images_in(level_file).at(MARK) + 4, 4, bytes_of(0x7FC00000))),
        "");
    EXPECT_EQ(entity(MARK)->s.origin.x, 0);
    // A loaded client counts as absent until its player joins again, which is why the tests below
    // call join() after a load.
    EXPECT_FALSE(entity(1)->client->pers.isconnected);
}

// Both failures end in an error that names the path, but at different points: one file opens and
// cannot be filled, the other cannot be opened at all.
TEST_F(Saves, ThatCannotBeWrittenAreFatalAndKeepTheEarlierFile)
{
    save_small_game();
    const std::string path = path_of("save/a/game.sav");
    // Writes to /dev/full fail for want of space, although it opens normally. The link stands
    // where the writer puts its temporary file, so the failure comes before the finished save
    // would take the old one's place.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    EXPECT_EQ(fatal_error([&] { WriteGame(path.c_str(), true); }), "Couldn't write " + path);
    // Compared inside EXPECT_TRUE, so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(read_file("save/a/game.sav") == game_file);
    EXPECT_EQ(fatal_error([] { WriteLevel("/nowhere/a.sav"); }), "Couldn't open /nowhere/a.sav");
}

TEST_F(Saves, LeaveWhatAPlayerHeldBehindWithTheMap)
{
    fight();
    // The steps build on each other: leave the map, come back to it from its saved level, then
    // load the automatic save. After each, pointers from the clients to things of the old level
    // must be gone.
    for (const char* step : {"gamemap other", "gamemap test", "load auto"}) {
        execute(step);
        EXPECT_EQ(entity(1)->client->guidedmissile, nullptr) << step;
        EXPECT_EQ(entity(2)->client->chasecambody, nullptr) << step;
        EXPECT_EQ(count("chasecam"), 0) << step;
        // A few frames of play would run into a pointer that was left behind, and they also let
        // the gate go on with its move, which the last line checks.
        run_frames(3);
    }
    EXPECT_GT(named("gate")->s.origin.z, 60);
}

// Function pointers and animation tables keep their addresses while the program runs, so values
// taken before the save can be compared directly with those after the load.
TEST_F(Saves, GiveBackCallbacksAnimationsAndTheWaitOfCrossLevelTargets)
{
    start(R"(
        { classname monster_soldier origin "500 0 25" angle 180 }
        { classname target_crosslevel_target spawnflags 1 delay 7 target nothing }
    )");
    join("Ada");
    run_seconds(8);
    // Returns a copy of the pointers, not of the entity, because the load replaces what the entity
    // holds.
    const auto callbacks_of = [](const GameEntity* ent) {
        const MonsterInfo& monster = ent->monster;
        return std::tuple<Think*, Pain*, Die*, Think*, Think*, Meet*, CheckAttack*, const MonsterMove*>(
            ent->think, ent->pain, ent->die, monster.stand, monster.run, monster.sight, monster.checkattack,
            monster.currentmove);
    };
    const auto soldier = callbacks_of(find("monster_soldier"));
    // Without an animation the comparison below could succeed on two null pointers.
    ASSERT_NE(std::get<const MonsterMove*>(soldier), nullptr);
    const float saved_time = level.level_time;
    execute("save a");

    server().forget_clients();
    execute("load a");
    EXPECT_EQ(callbacks_of(find("monster_soldier")), soldier);
    EXPECT_FLOAT_EQ(level.level_time, saved_time);
    // The wait of 7 seconds counts from the moment of the save, not from the spawn 8 seconds
    // earlier, by which it would already have run out.
    EXPECT_FLOAT_EQ(find("target_crosslevel_target")->think_time, saved_time + 7);
}

// Every monster stands in the room while Ada tries every weapon, and a save is made while its shots fly.
TEST_F(Saves, CarryEveryMonsterAndEveryWeaponsShotsUnchanged)
{
    // Each piece ends in a space, or the last name of one line and the first of the next would
    // join into one word.
    std::istringstream classes(
        "monster_berserk monster_gladiator monster_gunner monster_infantry monster_soldier_light "
        "monster_soldier monster_soldier_ss monster_tank monster_tank_commander monster_medic monster_flipper "
        "monster_chick monster_parasite monster_flyer monster_brain monster_floater monster_hover "
        "monster_mutant monster_supertank monster_boss2 monster_boss3_stand monster_ruza "
        "monster_soldier_ss_normal monster_soldier_tech monster_chick_normal monster_chick_fire "
        "monster_flyer_normal monster_flyer_kamikaze monster_mutant_normal monster_mutant_demon "
        "monster_tank_normal monster_korthal monster_commander_body misc_actor misc_insane misc_deadsoldier");
    std::string map;
    int index = 0;
    for (std::string classname; classes >> classname; ++index) {
        // Ten to a row, 380 units apart, with 500 between rows. Index 23 is column 3 of row 2: x =
        // -1800 + 1140 = -660, y = 1000.
        const std::string x = std::to_string(-1800 + 380 * (index % 10)),
                          y = std::to_string(500 * (index / 10));
        map += "{ classname " + classname + " origin \"" + x + " " + y + " 40\" }\n";
    }
    start(map);

    GameEntity* ada = join("Ada");
    // An enumeration has no ++, hence the cast. The walk covers the whole item table and skips
    // what is no weapon.
    for (ItemId weapon = ITEMID_NONE; weapon < ITEM_COUNT; weapon = ItemId(weapon + 1)) {
        const ItemDef* item = item_def(weapon);
        if (!(item->item_flags & ITEMFLAG_WEAPON))
            continue;
        // Set anew in each round, since Ada has joined again after a load and stands among all
        // these monsters.
        ada->flags |= ENTFLAG_GODMODE;
        ada->client->pers.inventory[weapon] = 1;
        for (ItemId ammo = ITEMID_NONE; ammo < ITEM_COUNT; ammo = ItemId(ammo + 1)) {
            if (item_def(ammo)->item_flags & ITEMFLAG_AMMO)
                ada->client->pers.inventory[ammo] = 200;
        }
        command(ada, std::string("use ") + item->display_name);
        run_frames(12);
        const auto stock = ada->client->pers.inventory;
        hold_attack(ada);
        run_frames(6);
        // Proof that the weapon fired: either it uses no ammunition, or the stock has changed in
        // the six frames. Otherwise the save would hold no shots and the round would test nothing.
        EXPECT_TRUE(ada->client->ammoslot == ITEMID_NONE || ada->client->pers.inventory != stock)
            << item->display_name;
        execute("save a");

        load_and_save_again(item->display_name);
        // The load has left her slot without a connected player, so she joins before the level
        // runs on.
        ada = join("Ada");
        run_frames(10);
    }
}

TEST_F(Saves, KeepATurretsDriverThatWasFrozenAndBurstUntilHeComesBack)
{
    // A driver holds an infantryman's stand but none of a monster's other callbacks. Frozen, he keeps his
    // own think parked; burst, with the ice or without, his head waits for the think that frees it in the
    // next frame, since no driver comes back. A save taken before then loads.
    for (const bool frozen : {true, false}) {
        set("skill", "3");
        // The turret needs all its parts: base and breach share a team, the breach aims from the
        // muzzle, and the driver finds the gun by its target. Skill 3 is set before the map
        // starts.
        start(R"(
            model 1  -8 -8 -40  8 8 -12
            model 2  -8 -4 -4   40 4 4
            { classname info_notnull targetname muzzle origin "560 0 40" }
            { classname turret_base model *1 origin "500 0 40" team t }
            { classname turret_breach model *2 origin "500 0 40" team t target muzzle targetname gun }
            { classname turret_driver origin "460 0 30" target gun targetname crew }
        )");
        GameEntity* ada = join("Ada");
        run_frames(3);
        GameEntity* driver = named("crew");
        driver->use(driver, ada, ada); // he stands, as an infantryman, and takes Ada for his enemy
        run_frames(1);
        ASSERT_TRUE(driver->monster.currentmove);
        if (frozen) {
            freeze(driver, ada);
            execute("save a");
            load_and_save_again("frozen");
            // Looked up again, as the load may have changed what the old pointer refers to.
            driver = named("crew");
            ASSERT_TRUE(driver->flags & ENTFLAG_FROZEN);
        }
        // 500 points kill him outright. The two assertions then pin the short state that matters
        // here: dead, but still in his slot.
        T_Damage(driver, {.point = driver->s.origin, .damage = 500});
        ASSERT_TRUE(driver->inuse);
        ASSERT_EQ(driver->dead_state, DEADSTATE_DEAD);
        // A slot number still means the same entity after the load, even if its name is gone.
        const int slot = slot_of(driver);

        execute("save a");
        load_and_save_again(frozen ? "burst frozen" : "burst");
        EXPECT_THAT(console(), testing::Not(HasSubstr("damaged")));
        // Present right after the load and gone one frame later: the pending think was saved and
        // still ran.
        EXPECT_TRUE(entity(slot)->inuse) << frozen;
        run_frames(1);
        EXPECT_FALSE(entity(slot)->inuse) << frozen;
    }
}

// A save may come at any frame: while a team of doors and a rotating door set off, speed up, cruise and come
// to rest, while a barrel's fuse burns, a clock that was started late ticks, a turret aims, a sentry unfolds
// and teamed items wait for their turn, and after a frozen monster is shattered, at the highest skill until
// it has come back; and after the players have left the level in the middle of it all and come back. Each
// such save loads, and gives back what it held.
TEST_F(Saves, TakenAtAnyFrameOfAMoveAFuseOrAThawLoad)
{
    // The parts differ so that each reaches its own thinks: the pair with accel and decel runs the
    // accelerated move, the third door the plain one, and the rotating door the angular one. The
    // twins share a team, so one item waits its turn.
    const std::string map = R"(
        model 1  0 200 0    64 208 96
        model 2  100 200 0  164 208 96
        model 3  300 200 0  364 208 96
        model 4  500 200 0  564 208 96
        model 5  -8 -8 -40  8 8 -12
        model 6  -8 -4 -4   40 4 4
        model 7  0 0 0      8 8 8
        { classname trigger_relay targetname go target gate }
        { classname func_door model *1 angle -1 speed 100 accel 20 decel 20 targetname gate team pair wait 1 }
        { classname func_door model *2 angle -1 speed 100 accel 20 decel 20 team pair wait 1 }
        { classname func_door model *3 angle -1 speed 100 targetname gate wait 1 }
        { classname func_door_rotating model *4 origin "500 200 0" distance 90 speed 70 targetname gate wait 1 }
        { classname misc_explobox origin "300 -300 1" targetname barrel }
        { classname target_string targetname face team digits }
        { classname target_character model *7 team digits count 1 }
        { classname func_clock targetname clock target face spawnflags 5 }
        { classname turret_base model *5 origin "-500 0 40" team t }
        { classname turret_breach model *6 origin "-500 0 40" team t targetname gun }
        { classname turret_driver origin "-540 0 30" target gun }
        { classname monster_berserk origin "-1000 1000 25" targetname chilled }
        { classname item_health origin "100 300 16" team twins }
        { classname item_quad origin "100 400 16" team twins }
    )";
    // The thinks that the saves held, by name.
    std::set<std::string_view> held;
    // The group is checked before the cast, because only an entry of the think group is an
    // Enrolled<Think>. A null or unlisted think gives an empty name, which does no harm in the
    // set.
    const auto name_of = [](Think* think) {
        for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next) {
            if (entry->code >> Enrolment::GROUP_SHIFT == SAVE_GROUP<Think> &&
                static_cast<const Enrolled<Think>*>(entry)->target == think)
                return entry->name;
        }
        return std::string_view();
    };
    // The whole run is done twice, since only at skill 3 does the shattered monster come back.
    for (const char* level : {"1", "3"}) {
        set("skill", level);
        start(map);
        GameEntity* ada = join("Ada");
        GameEntity* bob = join("Bob");
        ada->flags |= ENTFLAG_GODMODE;
        bob->flags |= ENTFLAG_GODMODE;
        bob->client->pers.inventory[ITEMID_AUTO_SENTRY] = 1;
        // Notes the thinks just before the save, parked ones included, then joins both players
        // again and renews the two pointers that the rest of the loop uses.
        const auto save_and_load = [&](const std::string& moment) {
            for (const GameEntity* ent : all_entities()) {
                held.insert(name_of(ent->think));
                held.insert(name_of(ent->frozen_think));
            }
            execute("save a");
            load_and_save_again(std::string("skill ") + level + ", " + moment);
            ada = join("Ada");
            bob = join("Bob");
        };
        const auto use = [&](const char* name) {
            GameEntity* ent = named(name);
            ASSERT_TRUE(ent && ent->use) << name;
            ent->use(ent, ada, ada);
        };
        // The largest turn seen so far. The door swings back before the run ends, so its final
        // angle would not show that it ever opened.
        float turn = 0;
        for (int frame = 0; frame < 80; ++frame) {
            // Frame 0 is saved with everything at rest; from here on the moves overlap, so one
            // save catches many of them halfway.
            if (frame == 1) {
                use("go");
                use("clock");
                Launch_Sentry(bob);
            }
            if (frame == 3)
                T_Damage(named("barrel"), {.inflictor = ada, .attacker = ada, .point = {}, .damage = 100});
            if (frame == 4) {
                // The level is written as the players leave it, and read again when they come back.
                const float height = named("gate")->s.origin.z;
                // The gate must already be on its way, or the equal heights below would only
                // compare one resting place with itself.
                ASSERT_GT(height, 0);
                execute("gamemap other");
                execute("gamemap test");
                EXPECT_EQ(named("gate")->s.origin.z, height);
                ada = entity(1);
                bob = entity(2);
            }
            if (frame == 6)
                freeze(named("chilled"), ada);
            // She has been frozen for four frames of saves and loads, so the blow lands on ice
            // that came out of a file.
            if (frame == 10) {
                GameEntity* berserker = named("chilled");
                ASSERT_TRUE(berserker->flags & ENTFLAG_FROZEN);
                T_Damage(berserker, {.inflictor = ada, .attacker = ada, .point = {}, .damage = 500});
            }
            // The save comes before the frame runs, so the state between any two frames is written
            // once and play goes on from the loaded copy.
            save_and_load("frame " + std::to_string(frame));
            run_frames(1);
            turn = std::max(turn, std::abs(find("func_door_rotating")->s.angles.y));
        }
        // The doors went up and came back down, the barrel blew up, the clock ticked and the berserker is
        // remains.
        EXPECT_TRUE(is_near(named("gate")->s.origin, {})) << level;
        EXPECT_NEAR(turn, 90, 0.01) << level;
        EXPECT_EQ(named("barrel"), nullptr) << level;
        EXPECT_NE(named("face")->message, nullptr) << level;
        const GameEntity* berserker = named("chilled");
        EXPECT_TRUE(!berserker || berserker->health <= 0) << level;

        // At skill 3 the wait for the return is skipped over without saving, then ten more frames
        // are saved from the moment it is alive again.
        if (std::string_view(level) == "3") {
            ASSERT_TRUE(run_until([&] { return named("chilled") && named("chilled")->health > 0; }, 100))
                << level;
            for (int frame = 0; frame < 10; ++frame) {
                save_and_load("frame " + std::to_string(frame) + " after its return");
                run_frames(1);
            }
        }
    }
    // Guards the test itself: should a change of timing keep one of these thinks out of every
    // save, the loads would still pass but no longer cover it. The set gathers names from both
    // skills.
    for (const std::string_view think :
         {"Think_AccelMove", "Move_Begin", "Move_Final", "Move_Done", "AngleMove_Begin", "AngleMove_Final",
          "AngleMove_Done", "barrel_explode", "func_clock_think", "turret_breach_think", "Sentry_Think",
          "DoRespawn", "UnfreezeMonster", "MonsterRespawn"})
        EXPECT_TRUE(held.contains(think)) << think;
    EXPECT_THAT(console(), testing::Not(HasSubstr("damaged")));
}

// A map may give a dead soldier health, and the cold then freezes it like any monster, although it has no
// think to park: its thaw leaves it without one.
TEST_F(Saves, KeepAFrozenDeadSoldierThatHadNoThinkToPark)
{
    start(R"({ classname misc_deadsoldier origin "200 0 16" health 10 targetname corpse })");
    GameEntity* ada = join("Ada");
    run_frames(2);
    // The ice is made and thrown through the player's functions, but the hit is made by hand: the
    // block is put on the corpse and its touch called, so no flight has to be aimed.
    CreateIce(ada);
    GameEntity* ice = ada->client->iceblock;
    ASSERT_TRUE(ice);
    ThrowIce(ada);
    place(ice, named("corpse")->s.origin);
    ice->touch(ice, named("corpse"), {});
    ASSERT_TRUE(named("corpse")->flags & ENTFLAG_FROZEN);
    // A null parked think is what this case is about; the save must keep it, and the thaw must not
    // put anything in its place.
    EXPECT_EQ(named("corpse")->frozen_think, nullptr);

    execute("save a");
    load_and_save_again();
    join("Ada");
    EXPECT_TRUE(named("corpse")->flags & ENTFLAG_FROZEN);
    // Longer than the freeze lasts, so the thaw happens in play after the load.
    run_seconds(7);
    EXPECT_FALSE(named("corpse")->flags & ENTFLAG_FROZEN);
    EXPECT_EQ(named("corpse")->think, nullptr);
}

// Ada rides a turret, Bob hangs on his hook, Cy shines her flashlight and Dee holds a block of ice.
TEST_F(Saves, LetPlayersHoldOnToWhatTheyHeld)
{
    // A little behind the turret's origin at x 500, close enough that Ada has taken the gun when
    // the checks below ask for its owner.
    constexpr Vec3 BEHIND_THE_TURRET{468, 0, STANDING_Z};
    set("maxclients", "4");
    set("offhandgrapple", "2");
    // The wall at x -600 serves twice: Bob's hook bites into it, and Dee stands hidden behind it.
    start(R"(
        brush    -616 -500 0   -600 500 1024
        model 1  -8 -8 -40  8 8 -12
        model 2  -8 -4 -4   40 4 4
        { classname turret_base model *1 origin "500 0 40" team t }
        { classname turret_breach model *2 origin "500 0 40" team t targetname gun }
    )");
    // Expressions in a braced list are evaluated from left to right, so the players get slots 1 to
    // 4 in this order. The code below relies on those numbers.
    const auto players = {join_at("Ada", BEHIND_THE_TURRET), join("Bob"), join("Cy"), join("Dee")};
    for (GameEntity* player : players)
        player->flags |= ENTFLAG_GODMODE;
    GameEntity* bob = entity(2);
    aim_at(bob, {-600, -128, 400});
    command(bob, "hook");
    entity(3)->client->pers.inventory[ITEMID_FLASHLIGHT] = 1;
    command(entity(3), "use Flashlight");
    place(entity(4), {-700, 0, STANDING_Z}); // behind the wall, off the trail
    run_frames(2);
    entity(4)->client->pers.inventory[ITEMID_CELLS] = 10;
    CreateIce(entity(4));
    ASSERT_TRUE(run_until([&] { return bob->client->grapplestate == GRAPPLE_HANGING; }, 4));
    ASSERT_EQ(named("gun")->owner, entity(1));
    // Markers by slot with their counts, so that both the places in the table and the order of the
    // trail can be compared across the load.
    const auto trail = [&] {
        std::map<int, int> count_by_slot;
        for (const GameEntity* marker : find_all("player_trail"))
            count_by_slot[slot_of(marker)] = marker->count;
        return count_by_slot;
    };
    const auto saved_trail = trail();
    // Counts rise as the trail grows, so the highest belongs to the newest marker. An empty trail
    // gives the lowest int, which fails the check below.
    const auto newest = [](const std::map<int, int>& markers) {
        int latest = std::numeric_limits<int>::min();
        for (const auto& [slot, count] : markers)
            latest = std::max(latest, count);
        return latest;
    };
    ASSERT_GT(newest(saved_trail), 0);
    execute("save a");

    server().forget_clients();
    execute("load a");
    // Joined in the same order as before, so each name gets back the slot that holds its things.
    for (const char* name : {"Ada", "Bob", "Cy", "Dee"})
        join(name);
    GameEntity *ada = entity(1), *cy = entity(3), *dee = entity(4);
    bob = entity(2);
    const GameEntity* hook = bob->client->grapple;
    ASSERT_TRUE(is_grapple_hook(hook));
    ASSERT_EQ(find("flashlight"), cy->client->flashlight);
    ASSERT_TRUE(is_class(dee->client->iceblock, "ice"));
    EXPECT_EQ(ada->client->turret, named("gun"));
    EXPECT_EQ(trail(), saved_trail);

    // Having the right pointers is not enough, so each item is now put to use: the turret fires,
    // the light follows Cy's new heading of 90 degrees along y, and the ice moves with Dee.
    hold_attack(ada);
    face(cy, {0, 90, 0});
    place(dee, {-200, 300, STANDING_Z});
    run_frames();
    EXPECT_EQ(count("rocket"), 1);
    EXPECT_GT(cy->client->flashlight->s.origin.y, 100);
    EXPECT_LT(distance_between(dee->client->iceblock->s.origin, dee->s.origin), 64);
    EXPECT_EQ(trail().size(), 8U);
    EXPECT_GT(newest(trail()), newest(saved_trail));

    // Another second of play shows that Bob still hangs high on the wall, held by the loaded hook;
    // only the command lets him go and frees it.
    run_seconds(1);
    EXPECT_EQ(bob->client->grapplestate, GRAPPLE_HANGING);
    EXPECT_GT(bob->s.origin.z, 300);
    command(bob, "unhook");
    EXPECT_FALSE(hook->inuse);
    ThrowIce(dee);
    run_frames();
    EXPECT_EQ(dee->client->iceblock, nullptr);
    EXPECT_GT(VectorLength(find("ice")->velocity), 0);
}

// The key belongs to the first map but the save is made on the next one. The power cube is the
// counterpart: no map here places it, so it stays droppable.
TEST_F(Saves, LeaveTheKeysOfEarlierMapsUndroppableInCoop)
{
    start(R"({ classname key_data_cd origin "300 0 16" })");
    join("Ada")->client->pers.inventory[ITEMID_DATA_CD] = 1;
    execute("gamemap other; save a");

    server().forget_clients();
    execute("load a");
    EXPECT_FALSE(can_be_dropped(item_def(ITEMID_DATA_CD)));
    EXPECT_TRUE(can_be_dropped(item_def(ITEMID_POWER_CUBE)));
}

// The two readings come 11 and 13 seconds into play, 3 and 5 after the load. The change from full
// light "m" to dark "a" falls between them; a cycle that began anew with the load would shift it.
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

// Bob's sentry fires on with the fewest bullets that a number can hold, and Ada's trail grows from the most.
TEST_F(Saves, StepCountsThatStartAtTheEndsOfTheirRange)
{
    // One step further from either end would overflow a signed int, which is undefined, so the
    // counts are expected to stay where they are.
    constexpr int FEWEST = std::numeric_limits<int>::min(), MOST = std::numeric_limits<int>::max();
    for (const bool empty : {false, true}) {
        fight();
        sentry()->count = empty ? 0 : FEWEST;
        sentry()->style = FEWEST; // the frames that it lasts once it is empty
        for (GameEntity* marker : find_all("player_trail"))
            marker->count = MOST;
        execute("save a");

        server().forget_clients();
        execute("load a");
        // Out of sight of the trail, Ada makes it grow, so the last loop also covers a marker
        // whose count follows on from the highest number.
        place(join("Ada"), {-400, 0, STANDING_Z}); // behind the wall, out of sight of the trail
        join("Bob");
        const int sounds = count_sounds("weapons/machgf1b.wav");
        run_seconds(2);
        ASSERT_TRUE(sentry());
        EXPECT_EQ(sentry()->count, empty ? 0 : FEWEST);
        EXPECT_EQ(sentry()->style, FEWEST);
        // The sentry must be heard firing with a negative count and stay silent with 0: only 0
        // means empty.
        EXPECT_EQ(count_sounds("weapons/machgf1b.wav") > sounds, !empty);
        for (const GameEntity* marker : find_all("player_trail"))
            EXPECT_EQ(marker->count, MOST);
    }
}

// A code carries a hash of the name, so two names could meet in one value. A load could then not
// tell which callback a word in the file means.
TEST(Enrolments, NeverShareACode)
{
    std::map<std::uint32_t, std::string_view> names;
    for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next)
        EXPECT_TRUE(names.emplace(entry->code, entry->name).second)
            << entry->name << ", " << names[entry->code];
    // An empty list would pass the loop without a single check.
    EXPECT_GT(names.size(), 100U);
}

} // namespace
