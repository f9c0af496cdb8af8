// The saved battle as an attacker would change it: one word of its level file at a time. Every such file is
// either refused while it loads, or plays on for 100 frames in which everything that takes damage is hit,
// with no fatal error and nothing for the sanitizers to find.
//
// There are tens of thousands of such files, so by default a fixed slice of them is played. To play them all,
// or a share of them for running several programs side by side:
//
//     VELKOR_ATTACKS=all build/sanitize/core_tests --gtest_filter='AttackedSaves.*'
//     VELKOR_ATTACKS=3/8 build/sanitize/core_tests --gtest_filter='AttackedSaves.*'   (the fourth of eight)
//     VELKOR_ATTACKS='=G_FreeEdict as run of 15' ...                                   (that one alone)
//
// Each file is played in a process of its own, so that one that fails does not hide the others.
#include "game/core/code_positions.h"
#include "game/core/damage.h"
#include "game/core/record_layout.h"
#include "tests/core/battle.h"

#include <bit>
#include <cstdlib>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int FRAMES = 100;
constexpr int HURT_AT = 30, KILL_AT = 70; // the frames of the blows
constexpr int CI_STRIDE = 293;            // the slice that CI plays: every 293rd file of each kind

// Each a word as the attacker wrote it: the extremes, as a whole number and as a float.
constexpr std::uint32_t EXTREMES[] = {
    0x80000000, // -2147483648
    0x7FFFFFFF, // 2147483647
    0xFFFFFFFF, // -1
    std::bit_cast<std::uint32_t>(-2147483648.0F),
    std::bit_cast<std::uint32_t>(2147483647.0F),
    std::bit_cast<std::uint32_t>(-1.0F),
    std::bit_cast<std::uint32_t>(1e30F),
    std::bit_cast<std::uint32_t>(-1e30F),
    0x7FC00000, // NaN
};

struct Attack {
    std::size_t offset; // in the level file
    std::uint32_t word;
    std::string what;
};

// Which of the attacks this run plays.
struct Slice {
    std::size_t first = 0;
    std::size_t stride = CI_STRIDE;
    std::string only;

    static Slice from_environment()
    {
        const char* setting = std::getenv("VELKOR_ATTACKS");
        if (!setting)
            return {};
        if (std::string_view(setting) == "all")
            return {0, 1};
        if (setting[0] == '=')
            return {0, 1, setting + 1};
        unsigned share = 0, shares = 0;
        if (std::sscanf(setting, "%u/%u", &share, &shares) == 2 && share < shares)
            return {share, shares};
        ADD_FAILURE() << "VELKOR_ATTACKS is all or SHARE/SHARES, not " << setting;
        return {};
    }
};

class AttackedSaves : public Battle {
public:
    // A plain entity that something uses every second, and the soldier used too.
    static constexpr const char* MORE = R"(
        { classname info_notnull targetname plain origin "0 300 40" }
        { classname func_timer target plain wait 1 spawnflags 1 }
        { classname func_timer target burnt wait 3 spawnflags 1 }
    )";

    std::string level_file;
    std::map<int, std::size_t> images;

    void SetUp() override
    {
        fight(MORE);
        // It takes damage and is touched, so that any callback that it is given runs.
        GameEntity* plain = named("plain");
        plain->takes_damage = TAKEDMG_YES;
        plain->health = 100;
        plain->solid = SOLIDITY_BOX;
        plain->mins = {-16, -16, -16};
        plain->maxs = {16, 16, 16};
        gi.linkentity(plain);
        execute("save a");
        level_file = read_file("save/a/levels/test.sav");
        images = images_in(level_file);
    }

    std::size_t image_of(const GameEntity* ent) const { return images.at(slot_of(ent)); }

    // Plays the attacks of the slice, each in a child process, and names those that failed.
    void play_all(const std::vector<Attack>& attacks)
    {
        const Slice slice = Slice::from_environment();
        int played = 0, refused = 0;
        std::vector<std::string> failed;
        for (std::size_t index = slice.first; index < attacks.size(); index += slice.stride) {
            const Attack& attack = attacks[index];
            if (!slice.only.empty() && attack.what != slice.only)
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

private:
    static constexpr int PLAYED = 0, REFUSED = 10, FAILED = 11;

    // In the child.
    int play(const Attack& attack)
    {
        std::string bytes = level_file;
        std::memcpy(bytes.data() + attack.offset, &attack.word, sizeof attack.word);
        write_file("save/a/levels/test.sav", bytes);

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
        const std::string error = fatal_error([&] {
            for (GameEntity* player : {join("Ada"), join("Bob")})
                player->flags &= ~ENTFLAG_GODMODE;
            for (int frame = 0; frame < FRAMES; ++frame) {
                if (frame == HURT_AT || frame == KILL_AT)
                    hit_everything(frame == HURT_AT ? 40 : 10'000);
                run_frames();
            }
        });
        if (error.empty())
            return PLAYED;
        std::fprintf(stderr, "%s: \"%s\" after the load\n", attack.what.c_str(), error.c_str());
        return FAILED;
    }

    // First what hurts, then what kills.
    static void hit_everything(int damage)
    {
        for (GameEntity* ent : all_entities()) {
            if (ent->inuse && ent->takes_damage != TAKEDMG_NO)
                T_Damage(ent, {.point = ent->s.origin, .damage = damage, .knockback = 40});
        }
    }
};

// Each enrolled callback and animation, in each field that may hold its kind, of three entities.
TEST_F(AttackedSaves, WithAnyCallbackInAnyFieldAreRefusedOrPlayOn)
{
    std::vector<Attack> attacks;
    for (const GameEntity* ent : {named("plain"), named("burnt"), entity(1)}) {
        for (const SaveField& row : ENTITY_LAYOUT.references()) {
            if (row.kind != SAVEFIELD_FUNCTION && row.kind != SAVEFIELD_ANIMATION)
                continue;
            for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next) {
                if (group_of(entry->code) == row.group)
                    attacks.push_back({image_of(ent) + row.image_offset, entry->code,
                                       std::string(entry->name) + " as " + row.name + " of " +
                                           std::to_string(slot_of(ent))});
            }
        }
    }
    ASSERT_GT(attacks.size(), 1000U);
    play_all(attacks);
}

// Each extreme in each word of each entity's image that is not a reference.
TEST_F(AttackedSaves, WithAnExtremeInAnyNumberAreRefusedOrPlayOn)
{
    std::vector<Attack> attacks;
    for (const auto& [slot, image] : images) {
        for (const ::Run& run : ENTITY_LAYOUT.runs()) {
            for (int at = run.image_offset; at + 4 <= run.image_offset + run.size; at += 4) {
                for (const std::uint32_t word : EXTREMES) {
                    char word_text[16];
                    std::snprintf(word_text, sizeof word_text, "%08X", word);
                    attacks.push_back({image + at, word,
                                       std::string(word_text) + " at " + std::to_string(at) + " of " +
                                           std::to_string(slot)});
                }
            }
        }
    }
    play_all(attacks);
}

} // namespace
