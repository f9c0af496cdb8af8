// The saved whole battle as an attacker would change it: one word of it at a time, or a callback with the
// time that runs it, or a text that the game looks entities up by. Every such save is either refused while it
// loads, or plays on for 100 frames in which everything runs: the movers and the trigger-spawned monsters are
// used, the monsters lose their enemies and stand, a player walks into every solid entity and over the
// bodies, the frozen thaw, and everything that takes damage is hurt and then killed. No fatal error, and
// nothing for the sanitizers to find.
//
// There are hundreds of thousands of such saves, so by default a fixed slice of each kind is played. To play
// them all, or a share of them for running several programs side by side:
//
//     VELKOR_ATTACKS=all build/sanitize/core_tests --gtest_filter='AttackedSaves.*'
//     VELKOR_ATTACKS=3/8 build/sanitize/core_tests --gtest_filter='AttackedSaves.*'   (the fourth of eight)
//     VELKOR_ATTACKS='=G_FreeEdict as think of 13 (func_door)' ...                     (that one alone)
//     VELKOR_ATTACKS=@failed.txt ...                                  (those named in the file, one a line)
//
// Each save is played in a process of its own, so that one that fails does not hide the others.
#include "game/core/code_positions.h"
#include "game/core/entities.h"
#include "game/core/record_layout.h"
#include "game/core/targets.h"
#include "game/items/table.h"
#include "tests/core/whole_battle.h"

#include <bit>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

constexpr int FRAMES = 100;
// The frames of what the play does. The berserker thaws within 6 s of its freezing, before the blows.
constexpr int USE_AT = 5, CALM_AT = 15, HURT_AT = 65, KILL_AT = 85;
constexpr std::size_t CI_STRIDE = 331; // the slice that CI plays: every 331st save of each kind

constexpr std::size_t LEVEL_IMAGE = 8; // after the entity size and the address of InitGame
constexpr std::size_t GAME_IMAGE = 16; // after the version
constexpr std::size_t FIRST_CLIENT = GAME_IMAGE + GAME_IMAGE_SIZE;
constexpr std::int32_t NONE = -1; // a reference to nothing

// Each a word as the attacker wrote it: the extremes as a whole number; and as a float, beyond the largest
// and the smallest that a load keeps, to which it brings them. As floats the first three are also -0 and two
// NaNs.
constexpr std::uint32_t EXTREMES[] = {
    0x80000000, // -2147483648
    0x7FFFFFFF, // 2147483647
    0xFFFFFFFF, // -1
    std::bit_cast<std::uint32_t>(1e30F),
    std::bit_cast<std::uint32_t>(-1e30F),
};

// The classes that the game looks entities up by.
constexpr const char* LOOKED_UP_CLASSES[] = {
    "player",
    "bodyque",
    "worldspawn",
    "freed",
    "noclass",
    "info_player_start",
    "info_player_deathmatch",
    "info_player_coop",
    "info_player_intermission",
    "info_player_team1",
    "info_player_team2",
    "item_flag_team1",
    "item_flag_team2",
    "key_power_cube",
    "item_medipak",
    "weapon_bfg",
    "target_crosslevel_target",
    "target_changelevel",
    "target_actor",
    "point_combat",
    "path_corner",
    "func_train",
    "func_door",
    "func_door_rotating",
    "func_plat",
    "func_areaportal",
    "trigger_once",
    "turret_driver",
    "turret_breach",
    "misc_explobox",
    "misc_viper",
    "light",
    "monster_medic",
    "monster_parasite",
    "monster_carrier",
    "monster_ruza",
    "chasecam",
    "flashlight",
    "player_noise",
    "grenade",
    "gib",
    "tesla",
    "prox",
    "tripbomb",
    "dimpact",
    "bullethole",
    "pain daemon",
};

// The numbers that a load accepts only within a range, and where they lie.
struct Range {
    const char* name;
    std::size_t offset; // in the record's image
    std::int32_t lowest, highest;
};

constexpr Range LEVEL_RANGES[] = {
    {"frame_number", 0, 0, 100'000'000},
    {"body_queue_next", 296, 0, BODY_QUEUE_SIZE - 1},
};

constexpr Range ENTITY_RANGES[] = {
    {"solid", 248, SOLIDITY_NONE, SOLIDITY_BRUSH},
    {"movetype", 260, MOVE_NONE, MOVE_HOMING},
    {"water_depth", 612, DEPTH_DRY, DEPTH_HEAD},
    {"dead_state", 492, DEADSTATE_ALIVE, DEADSTATE_DEAD},
    {"power_armor_kind", 772 + 112, POWERARMOR_NONE, POWERARMOR_SHIELD},
    {"modelindex", 40, 0, CONFIG_RANGE - 1},
};

constexpr Range CLIENT_RANGES[] = {
    {"pm_type", 0, PMTYPE_NORMAL, PMTYPE_FROZEN},
    {"selecteditem", 736, NO_SELECTION, ITEM_COUNT - 1},
    {"hudmode", 1816, HUDMODE_AMMOPANEL, HUDMODE_MINIMAL},
    {"scannermode", 1824, SCANNERMODE_LIFE, SCANNERMODE_CTF},
    {"teamnum", 3500, TEAM_UNSET, TEAM_BLUE},
    {"ammoslot", 3600, 0, ITEM_COUNT - 1},
    {"ammo2slot", 3604, 0, ITEM_COUNT - 1},
    {"weapstate", 3660, WEAPSTATE_READY, WEAPSTATE_FIRING},
    {"chathead", 3880, 0, 9},
};

constexpr Range GAME_RANGES[] = {
    {"maxclients", 1544, 3, MAX_CLIENTS},
    {"maxentities", 1548, 0, MAX_ENTITY_SLOTS},
};

enum class SaveFile { LEVEL, GAME };

// An entity's text replaced: the word that holds its size, where its bytes are and how many.
struct TextChange {
    std::size_t size_at;
    std::size_t at;
    std::size_t old_size;
    std::string text; // with its terminating zero, or empty for none
};

struct Attack {
    SaveFile file = SaveFile::LEVEL;
    std::vector<std::pair<std::size_t, std::uint32_t>> words; // offsets and the words written there
    std::optional<TextChange> text;
    std::string what;
};

std::string hex(std::uint32_t word)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X", word);
    return text;
}

// Which of the attacks this run plays.
struct Slice {
    std::size_t first = 0;
    std::size_t stride = CI_STRIDE;
    std::set<std::string> only; // when not empty, these alone

    static Slice from_environment()
    {
        const char* setting = std::getenv("VELKOR_ATTACKS");
        if (!setting)
            return {};
        if (std::string_view(setting) == "all")
            return {0, 1};
        if (setting[0] == '=')
            return {0, 1, {setting + 1}};
        if (setting[0] == '@') {
            std::set<std::string> listed;
            std::ifstream list(setting + 1);
            for (std::string line; std::getline(list, line);)
                listed.insert(line);
            return {0, 1, listed};
        }
        unsigned share = 0, shares = 0;
        if (std::sscanf(setting, "%u/%u", &share, &shares) == 2 && share < shares)
            return {share, shares};
        ADD_FAILURE() << "VELKOR_ATTACKS is all, SHARE/SHARES, =CASE or @FILE, not " << setting;
        return {};
    }
};

class AttackedSaves : public WholeBattle {
public:
    std::string level_file, game_file;
    std::map<int, std::size_t> images;
    std::vector<int>
        sources; // the first entity of each kind: a class with a think, an animation and a solidity
    std::vector<int> classes; // the first entity of each class, or of each model for what has none
    std::vector<std::int32_t>
        roles; // what a reference of an entity is set to: one of each part that it plays
    float level_time = 0;

    void SetUp() override
    {
        fight_everywhere();
        // It takes damage and is touched, so that any callback that it is given runs.
        GameEntity* plain = named("plain");
        plain->takes_damage = TAKEDMG_YES;
        plain->health = 100;
        plain->solid = SOLIDITY_BOX;
        plain->mins = {-16, -16, -16};
        plain->maxs = {16, 16, 16};
        gi.linkentity(plain);
        level_time = level.level_time;
        std::set<std::string> seen_kinds, seen_classes;
        for (const GameEntity* ent : all_entities()) {
            if (seen_kinds.insert(fine_kind_of(ent)).second)
                sources.push_back(slot_of(ent));
            if (seen_classes.insert(kind_of(ent)).second)
                classes.push_back(slot_of(ent));
        }
        find_roles();
        execute("save a");
        level_file = read_file("save/a/levels/test.sav");
        game_file = read_file("save/a/game.sav");
        images = images_in(level_file);
    }

    // A class, and for what has none, its model.
    std::string kind_of(const GameEntity* ent) const
    {
        std::string kind = ent->classname ? ent->classname : "";
        if (kind == "noclass" || kind.empty())
            kind += " " + model_name(ent->s.modelindex);
        return kind;
    }

    std::string fine_kind_of(const GameEntity* ent) const
    {
        return kind_of(ent) + " " + std::string(callback_name(ent->think)) + " " +
               std::string(callback_name(ent->monster.currentmove)) + " " + std::to_string(ent->solid);
    }

    template <typename Target>
    static std::string_view callback_name(Saved<Target> field)
    {
        const Target* target = field;
        for (const Enrolment* entry = Enrolment::first; target && entry; entry = entry->next) {
            if (group_of(entry->code) == SAVE_GROUP<Target> &&
                static_cast<const Enrolled<Target>*>(entry)->target == target)
                return entry->name;
        }
        return "";
    }

    void find_roles()
    {
        const auto first = [this](auto is) {
            for (const GameEntity* ent : all_entities()) {
                if (is(ent))
                    return slot_of(ent);
            }
            ADD_FAILURE() << "a part is missing";
            return NONE;
        };
        const auto of_class = [&](const char* classname) {
            return first([&](const GameEntity* ent) { return is_class(ent, classname); });
        };
        const ClientRecord& ada = *entity(1)->client;
        roles = {0,
                 1,
                 first([](const GameEntity* ent) {
                     return is_class(ent, "bodyque") && ent->solid != SOLIDITY_NONE;
                 }),
                 of_class("monster_soldier_light"),
                 of_class("monster_soldier_ss"),
                 of_class("turret_driver"),
                 of_class("item_health"),
                 of_class("item_flag_team1"),
                 of_class("func_door"),
                 of_class("path_corner"),
                 slot_of(named("ride")),
                 of_class("chasecam"),
                 slot_of(ada.guidedmissile),
                 slot_of(ada.grapple),
                 of_class("fire"),
                 NONE};
        // A slot that is not in use.
        int free = reserved_slots(game.maxclients);
        while (free < globals.num_edicts && g_edicts[free].inuse)
            ++free;
        roles.push_back(free);
    }

    std::string name_of(int slot) const { return std::to_string(slot) + " (" + kind_of(entity(slot)) + ")"; }

    std::size_t image_of(int slot) const { return images.at(slot); }

    static std::size_t client_image(int index)
    {
        return FIRST_CLIENT + static_cast<std::size_t>(index) * CLIENT_IMAGE_SIZE;
    }

    // The first entity of each class, a slot not in use, and none.
    std::vector<std::int32_t> references() const
    {
        std::vector<std::int32_t> slots(classes.begin(), classes.end());
        slots.push_back(roles.back());
        slots.push_back(NONE);
        return slots;
    }

    // The first item of each kind, by what it does when it is taken and by its flags, and none.
    static std::vector<std::int32_t> items()
    {
        std::vector<std::int32_t> found;
        std::set<std::pair<const void*, int>> seen;
        for (int index = 0; index < ITEM_COUNT; ++index) {
            const ItemDef& item = itemlist[index];
            if (seen.insert({reinterpret_cast<const void*>(item.on_pickup), item.item_flags}).second)
                found.push_back(index);
        }
        found.push_back(ITEMID_NONE);
        return found;
    }

    // Plays the attacks of the slice, each in a child process, and names those that failed.
    void play_all(const std::vector<Attack>& attacks)
    {
        const Slice slice = Slice::from_environment();
        int played = 0, refused = 0;
        std::vector<std::string> failed;
        for (std::size_t index = slice.first; index < attacks.size(); index += slice.stride) {
            const Attack& attack = attacks[index];
            if (!slice.only.empty() && !slice.only.contains(attack.what))
                continue;
            std::fflush(nullptr);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                _exit(play(attack));
            int status = 0;
            waitpid(child, &status, 0);
            const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (outcome == PLAYED)
                ++played;
            else if (outcome == REFUSED)
                ++refused;
            else
                failed.push_back(attack.what);
        }
        std::printf("%zu attacks: %d refused, %d played, %zu failed\n", attacks.size(), refused, played,
                    failed.size());
        EXPECT_THAT(failed, testing::IsEmpty());
    }

    // Each word of one of the entity's fields.
    void add_words(std::vector<Attack>& attacks, int slot, const SaveField& row,
                   const std::vector<std::int32_t>& words) const
    {
        for (const std::int32_t word : words) {
            attacks.push_back(
                {.words = {{image_of(slot) + row.image_offset, static_cast<std::uint32_t>(word)}},
                 .what = std::to_string(word) + " as " + row.name + " of " + name_of(slot)});
        }
    }

    // Each of the words in each reference of that kind of each client record.
    void add_client_words(std::vector<Attack>& attacks, SaveFieldKind kind,
                          const std::vector<std::int32_t>& words) const
    {
        for (int client = 0; client < game.maxclients; ++client) {
            for (const SaveField& row : CLIENT_LAYOUT.references()) {
                if (row.kind != kind)
                    continue;
                for (const std::int32_t word : words) {
                    attacks.push_back({.file = SaveFile::GAME,
                                       .words = {{client_image(client) + row.image_offset,
                                                  static_cast<std::uint32_t>(word)}},
                                       .what = std::to_string(word) + " as " + row.name + " of client " +
                                               std::to_string(client)});
                }
            }
        }
    }

    // The entity's text of that field, or none.
    Attack text_attack(int slot, const char* field, const std::string& text) const
    {
        const std::size_t image = image_of(slot);
        std::size_t at = image + ENTITY_IMAGE_SIZE;
        for (const SaveField& row : ENTITY_LAYOUT.references()) {
            if (row.kind != SAVEFIELD_LEVEL_STRING)
                continue;
            const auto size = static_cast<std::size_t>(word_at(level_file, image + row.image_offset));
            if (std::string_view(row.name) == field) {
                return {.text =
                            TextChange{image + row.image_offset, at, size, text.empty() ? "" : text + '\0'},
                        .what = '"' + text + "\" as " + field + " of " + name_of(slot)};
            }
            at += size;
        }
        ADD_FAILURE() << field << " is no text";
        return {};
    }

private:
    static constexpr int PLAYED = 0, REFUSED = 10, FAILED = 11;

    std::string attacked(const Attack& attack) const
    {
        std::string bytes = attack.file == SaveFile::LEVEL ? level_file : game_file;
        for (const auto& [offset, word] : attack.words)
            std::memcpy(bytes.data() + offset, &word, sizeof word);
        if (const auto& change = attack.text) {
            const auto size = static_cast<std::int32_t>(change->text.size());
            std::memcpy(bytes.data() + change->size_at, &size, sizeof size);
            bytes.replace(change->at, change->old_size, change->text);
        }
        return bytes;
    }

    // In the child.
    int play(const Attack& attack)
    {
        // Both, as the child before this one may have left its own in either.
        const std::string bytes = attacked(attack);
        write_file("save/a/levels/test.sav", attack.file == SaveFile::LEVEL ? bytes : level_file);
        write_file("save/a/game.sav", attack.file == SaveFile::GAME ? bytes : game_file);
        server().forget_clients();
        if (const std::string error = fatal_error([&] { execute("load a"); }); !error.empty()) {
            if (error.find("is damaged") != error.npos || error.find("ReadEdict") != error.npos) {
                if (!Slice::from_environment().only.empty())
                    std::fprintf(stderr, "%s: refused with \"%s\"\n", attack.what.c_str(), error.c_str());
                return REFUSED;
            }
            std::fprintf(stderr, "%s: the load fails with \"%s\"\n", attack.what.c_str(), error.c_str());
            return FAILED;
        }
        const std::string error = fatal_error([&] { play_on(); });
        if (error.empty())
            return PLAYED;
        std::fprintf(stderr, "%s: \"%s\" after the load\n", attack.what.c_str(), error.c_str());
        return FAILED;
    }

public:
    // After a load: the players join again, and each frame may be watched after it has run. All but the one
    // who watches through the chase camera may die, so that it stays on.
    void play_on(const std::function<void(int frame)>& watch = {})
    {
        std::vector<GameEntity*> players;
        for (const char* name : {"Ada", "Bob", "Cy"}) {
            GameEntity* player = join(name);
            if (!player->client->chasecament)
                player->flags &= ~ENTFLAG_GODMODE;
            players.push_back(player);
        }
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (frame == USE_AT)
                use_everything_named(players[0]);
            if (frame == CALM_AT)
                calm_everything(players);
            if (frame == HURT_AT || frame == KILL_AT)
                hit_everything(frame == HURT_AT ? 40 : 10'000);
            walk_into_something(players[0], frame);
            run_frames();
            if (watch)
                watch(frame);
        }
    }

private:
    // As a trigger that targets each name in turn.
    static void use_everything_named(GameEntity* activator)
    {
        std::set<std::string> names;
        for (const GameEntity* ent : all_entities()) {
            if (ent->targetname)
                names.insert(ent->targetname);
        }
        for (const std::string& name : names) {
            GameEntity* trigger = G_Spawn();
            trigger->classname = "trigger_relay";
            trigger->target = name.c_str();
            G_UseTargets(trigger, activator);
            G_FreeEdict(trigger);
        }
    }

    // The monsters lose their enemies and find no others, so that they walk their paths or stand. The hooks
    // let go, so that nothing pulls the players off the bodies.
    void calm_everything(const std::vector<GameEntity*>& players)
    {
        for (GameEntity* player : players) {
            player->flags |= ENTFLAG_NOTARGET;
            command(player, "unhook");
        }
        for (GameEntity* ent : all_entities()) {
            if (ent->svflags & SVFLAG_MONSTER)
                ent->enemy = ent->oldenemy = nullptr;
        }
    }

    // Each frame up against another solid entity, walking into it; and every tenth, onto a body, where it
    // stands for two frames.
    void walk_into_something(GameEntity* player, int frame)
    {
        std::vector<GameEntity*> solids, bodies;
        for (GameEntity* ent : all_entities()) {
            if (is_class(ent, "bodyque") && ent->solid != SOLIDITY_NONE)
                bodies.push_back(ent);
            else if (ent != player && ent->solid != SOLIDITY_NONE && !is_player(ent))
                solids.push_back(ent);
        }
        controls(player).forwardmove = 400;
        if (frame % 10 >= 7 && !bodies.empty()) {
            controls(player).forwardmove = 0;
            const GameEntity* body = bodies[frame / 10 % bodies.size()];
            if (frame % 10 == 7)
                place(player, body->s.origin + Vec3{0, 0, body->maxs.z - player->mins.z + 8});
        } else if (!solids.empty()) {
            const GameEntity* solid = solids[frame % solids.size()];
            const Vec3 centre = box_centre(solid);
            place(player, {solid->absmin.x - 18, centre.y, std::max(centre.z, STANDING_Z)});
            face(player, {0, 0, 0});
        }
    }

    // First what hurts, then what kills.
    static void hit_everything(int damage)
    {
        for (GameEntity* ent : all_entities()) {
            if (!ent->inuse || ent->takes_damage == TAKEDMG_NO)
                continue;
            T_Damage(ent, {.point = ent->s.origin, .damage = damage, .knockback = 40});
        }
    }
};

bool holds_callbacks(const SaveField& row)
{
    return row.kind == SAVEFIELD_FUNCTION || row.kind == SAVEFIELD_ANIMATION;
}

bool lies_in(const SaveField& row, std::size_t offset, std::size_t size)
{
    return static_cast<std::size_t>(row.offset) >= offset &&
           static_cast<std::size_t>(row.offset) < offset + size;
}

const SaveField& row_named(std::string_view name)
{
    for (const SaveField& row : ENTITY_LAYOUT.references()) {
        if (row.name == name)
            return row;
    }
    std::abort();
}

// Each enrolled callback and animation in each field that may hold its kind, of each kind of entity. Only
// what plays an animation runs the fields of a monster, only a mover its end, only the frozen their parked
// think: those are attacked there, and in the plain entity, which is hit and touched.
TEST_F(AttackedSaves, WithAnyCallbackInAnyFieldAreRefusedOrPlayOn)
{
    const int plain = slot_of(named("plain"));
    std::vector<Attack> attacks;
    for (const int slot : sources) {
        const GameEntity* ent = entity(slot);
        for (const SaveField& row : ENTITY_LAYOUT.references()) {
            if (!holds_callbacks(row))
                continue;
            const bool runs =
                slot == plain ||
                (lies_in(row, offsetof(GameEntity, monster), sizeof(MonsterInfo))
                     ? ent->monster.currentmove != nullptr
                 : lies_in(row, offsetof(GameEntity, mover), sizeof(MoverInfo)) ? ent->solid == SOLIDITY_BRUSH
                 : row.offset == offsetof(GameEntity, frozen_think)
                     ? callback_name(ent->think) == "UnfreezeMonster"
                     : true);
            if (!runs)
                continue;
            for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next) {
                if (group_of(entry->code) == row.group)
                    attacks.push_back(
                        {.words = {{image_of(slot) + row.image_offset, entry->code}},
                         .what = std::string(entry->name) + " as " + row.name + " of " + name_of(slot)});
            }
        }
    }
    play_all(attacks);
}

// Each think with a think time that is reached in the first frame, in each kind of entity.
TEST_F(AttackedSaves, WithAnyThinkThatIsDueAreRefusedOrPlayOn)
{
    const SaveField& think = row_named("think");
    const auto due = std::bit_cast<std::uint32_t>(level_time + 0.1F);
    std::vector<Attack> attacks;
    for (const int slot : sources) {
        for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next) {
            if (group_of(entry->code) == think.group)
                attacks.push_back({.words = {{image_of(slot) + think.image_offset, entry->code},
                                             {image_of(slot) + offsetof(GameEntity, think_time), due}},
                                   .what = std::string(entry->name) + " as a due think of " + name_of(slot)});
        }
    }
    play_all(attacks);
}

// Each reference to an entity, of each kind of entity, to an entity of each part that entities play; and each
// of the client records and of the level record to an entity of each class.
TEST_F(AttackedSaves, WithAnyReferenceToAnyKindAreRefusedOrPlayOn)
{
    std::vector<Attack> attacks;
    for (const int slot : sources) {
        for (const SaveField& row : ENTITY_LAYOUT.references()) {
            if (row.kind == SAVEFIELD_ENTITY)
                add_words(attacks, slot, row, roles);
        }
    }
    const std::vector<std::int32_t> targets = references();
    add_client_words(attacks, SAVEFIELD_ENTITY, targets);
    for (const SaveField& row : LEVEL_LAYOUT.references()) {
        for (const std::int32_t target : targets) {
            attacks.push_back(
                {.words = {{LEVEL_IMAGE + row.image_offset, static_cast<std::uint32_t>(target)}},
                 .what = std::to_string(target) + " as " + row.name + " of the level"});
        }
    }
    play_all(attacks);
}

// Each reference to an item, of each kind of entity and of each client record, to an item of each kind, and
// to none.
TEST_F(AttackedSaves, WithAnyItemOfAnyKindAreRefusedOrPlayOn)
{
    const std::vector<std::int32_t> targets = items();
    std::vector<Attack> attacks;
    for (const int slot : sources) {
        for (const SaveField& row : ENTITY_LAYOUT.references()) {
            if (row.kind == SAVEFIELD_ITEM)
                add_words(attacks, slot, row, targets);
        }
    }
    add_client_words(attacks, SAVEFIELD_ITEM, targets);
    play_all(attacks);
}

// The class of each kind of entity set to each that the game looks up, and to none; and its name to each that
// something targets.
TEST_F(AttackedSaves, WithAnyClassOrNameThatIsLookedUpAreRefusedOrPlayOn)
{
    std::set<std::string> targeted;
    for (const GameEntity* ent : all_entities()) {
        for (const char* name :
             {ent->target, ent->killtarget, ent->pathtarget, ent->deathtarget, ent->combattarget}) {
            if (name)
                targeted.insert(name);
        }
    }
    std::vector<Attack> attacks;
    for (const int slot : sources) {
        for (const char* classname : LOOKED_UP_CLASSES)
            attacks.push_back(text_attack(slot, "classname", classname));
        attacks.push_back(text_attack(slot, "classname", ""));
        for (const std::string& name : targeted)
            attacks.push_back(text_attack(slot, "targetname", name));
    }
    play_all(attacks);
}

// Each extreme in each word of the image of each class of entity that is not a reference.
TEST_F(AttackedSaves, WithAnExtremeInAnyNumberAreRefusedOrPlayOn)
{
    std::vector<Attack> attacks;
    for (const int slot : classes) {
        for (const ::Run& run : ENTITY_LAYOUT.runs()) {
            for (int at = run.image_offset; at + 4 <= run.image_offset + run.size; at += 4) {
                for (const std::uint32_t word : EXTREMES)
                    attacks.push_back(
                        {.words = {{image_of(slot) + at, word}},
                         .what = hex(word) + " at " + std::to_string(at) + " of " + name_of(slot)});
            }
        }
    }
    play_all(attacks);
}

// Each extreme in each word of the level record, of the game record and of each client record.
TEST_F(AttackedSaves, WithAnExtremeInAnyWordOfTheRecordsAreRefusedOrPlayOn)
{
    std::vector<Attack> attacks;
    const auto add_record = [&](SaveFile file, std::size_t image, int size, const std::string& record) {
        for (int at = 0; at + 4 <= size; at += 4) {
            for (const std::uint32_t word : EXTREMES)
                attacks.push_back({.file = file,
                                   .words = {{image + at, word}},
                                   .what = hex(word) + " at " + std::to_string(at) + " of " + record});
        }
    };
    add_record(SaveFile::LEVEL, LEVEL_IMAGE, LEVEL_IMAGE_SIZE, "the level");
    add_record(SaveFile::GAME, GAME_IMAGE, GAME_IMAGE_SIZE, "the game");
    for (int client = 0; client < game.maxclients; ++client)
        add_record(SaveFile::GAME, client_image(client), CLIENT_IMAGE_SIZE,
                   "client " + std::to_string(client));
    play_all(attacks);
}

// Each number that a load takes only within a range, at its ends and just beyond them, in each record and
// each kind of entity; and the level's frame number on either side of the first at which a tenth of a second
// no longer moves its time as a float.
TEST_F(AttackedSaves, WithANumberAtTheEndsOfItsRangeAreRefusedOrPlayOn)
{
    std::vector<Attack> attacks;
    const auto add_range = [&](SaveFile file, std::size_t image, const Range& range,
                               const std::string& record) {
        for (const std::int64_t value : {std::int64_t{range.lowest} - 1, std::int64_t{range.lowest},
                                         std::int64_t{range.highest}, std::int64_t{range.highest} + 1}) {
            const auto word = static_cast<std::uint32_t>(value);
            attacks.push_back({.file = file,
                               .words = {{image + range.offset, word}},
                               .what = std::to_string(value) + " as " + range.name + " of " + record});
        }
    };
    for (const Range& range : LEVEL_RANGES)
        add_range(SaveFile::LEVEL, LEVEL_IMAGE, range, "the level");
    for (const std::uint32_t frame : {20'971'519U, 20'971'520U})
        attacks.push_back(
            {.words = {{LEVEL_IMAGE, frame}}, .what = std::to_string(frame) + " as frame_number"});
    for (const Range& range : GAME_RANGES)
        add_range(SaveFile::GAME, GAME_IMAGE, range, "the game");
    for (int client = 0; client < game.maxclients; ++client) {
        for (const Range& range : CLIENT_RANGES)
            add_range(SaveFile::GAME, client_image(client), range, "client " + std::to_string(client));
    }
    for (const int slot : sources) {
        for (const Range& range : ENTITY_RANGES)
            add_range(SaveFile::LEVEL, image_of(slot), range, name_of(slot));
    }
    play_all(attacks);
}

// Loaded as it was saved, the battle plays on through all that the play does to it.
TEST_F(AttackedSaves, PlayOnThroughEverythingWhenNothingIsChanged)
{
    add_map("test", MAP);
    server().forget_clients();
    execute("load a");
    bool crossed_a_body = false;
    play_on([&](int frame) {
        const GameEntity* ada = entity(1);
        // A live player passes through the dead.
        const GameEntity* body = entity(5);
        crossed_a_body |= is_class(body, "bodyque") && body->solid != SOLIDITY_NONE &&
                          is_near(ada->s.origin, body->s.origin);
        if (frame == USE_AT + 1) {
            EXPECT_NE(named("late")->solid, SOLIDITY_NONE) << "the gladiator came when it was called";
            EXPECT_GT(named("pair")->velocity.y, 0);
            EXPECT_FALSE(named("swing")->angular_velocity.is_zero());
        }
        if (frame == HURT_AT - 1) {
            EXPECT_FALSE(named("chilled")->flags & ENTFLAG_FROZEN);
            const GameEntity* walker = find("monster_infantry");
            EXPECT_EQ(walker->enemy, nullptr);
            EXPECT_EQ(callback_name(walker->monster.currentmove), "infantry_move_walk");
            EXPECT_EQ(find("monster_soldier_light")->enemy, nullptr);
        }
    });
    EXPECT_TRUE(crossed_a_body);
    EXPECT_THAT(printed_to(entity(1)), HasSubstr("Ada got the RED flag!")) << "by walking into it";
    EXPECT_TRUE(is_class(entity(2)->client->chasecament, "chasecam"));
    const GameEntity* tank = find("monster_tank");
    EXPECT_TRUE(!tank || tank->health <= 0) << "killed by the last blow";
}

// The battle holds what the sweep is to reach.
TEST_F(AttackedSaves, HoldEveryKindOfEntityThatALevelHasInPlay)
{
    std::set<std::string> held;
    for (const int slot : sources)
        held.insert(fine_kind_of(entity(slot)));
    const auto holds = [&](std::string_view kind) {
        return std::ranges::any_of(held, [&](const std::string& one) { return one.starts_with(kind); });
    };
    for (const char* kind : {"worldspawn",
                             "bodyque   2",
                             "func_door Move_Final",
                             "func_door Think_SpawnDoorTrigger",
                             "func_train",
                             "func_plat",
                             "func_rotating",
                             "func_door_rotating",
                             "func_timer",
                             "target_laser",
                             "target_crosslevel_target",
                             "DelayedUse",
                             "path_corner",
                             "turret_breach",
                             "turret_base",
                             "turret_driver",
                             "monster_soldier_light monster_think soldier_move_stand",
                             "monster_infantry monster_think infantry_move_walk",
                             "monster_soldier walkmonster_start_go",
                             "monster_flyer flymonster_start_go",
                             "monster_flipper swimmonster_start_go",
                             "monster_gladiator monster_think gladiator_move_stand 0",
                             "monster_berserk UnfreezeMonster",
                             "monster_soldier_ss MonsterRespawn soldier_move_death",
                             "monster_flyer monster_think",
                             "monster_flipper monster_think",
                             "rocket GuidedRocket_Think",
                             "rocket G_FreeEdict",
                             "grenade",
                             "bolt",
                             "noclass models/weapons/grapple/hook/tris.md2",
                             "prox",
                             "prox_field",
                             "fire",
                             "flame",
                             "ice",
                             "tripbomb",
                             "laser trip bomb laser",
                             "item_health",
                             "item_quad",
                             "weapon_shotgun droptofloor",
                             "weapon_shotgun DroppedItemMakeTouchable",
                             "item_flag_team1",
                             "item_tech4",
                             "chasecam",
                             "noclass models/objects/lturret",
                             "noclass models/objects/t_base",
                             "flashlight",
                             "player"})
        EXPECT_TRUE(holds(kind)) << kind;
    for (const int slot : sources)
        std::printf("%d: %s\n", slot, fine_kind_of(entity(slot)).c_str());
    std::printf("%zu kinds, %zu classes in %zu entities\n", sources.size(), classes.size(), images.size());
}

} // namespace
