#include "settings/beeper.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Every look at the clock takes a millisecond.
struct Beeper : testing::Test, Speaker {
    bool is_windows_nt() override { return windows_nt; }
    std::uint32_t tick_count() override { return ++ticks; }
    std::uint8_t read_port(std::uint16_t port) override { return port == 0x61 ? gate : 0xFF; }

    void beep(int hertz, int milliseconds) override
    {
        beeps.push_back({hertz, milliseconds});
        during_beep();
    }

    void write_port(std::uint16_t port, std::uint8_t value) override
    {
        writes.push_back({port, value});
        if (port == 0x61)
            gate = value;
    }

    bool windows_nt = true;
    std::uint32_t ticks = 0;
    std::uint8_t gate = 0x30;
    std::function<void()> during_beep = [] {};
    std::vector<std::pair<int, int>> beeps;
    std::vector<std::pair<int, int>> writes;
};

TEST_F(Beeper, PlaysItsDefaultTuneAndTurnsAwayACallMeanwhile)
{
    TKXBeeper beeper(*this);
    beeper.DefaultSound = psDaze;
    during_beep = [&] { beeper.Play(); };
    beeper.Play();

    ASSERT_EQ(beeps.size(), 12u);
    const int phrase[] = {329, 311, 293, 311};
    for (int note = 0; note < 12; ++note)
        EXPECT_THAT(beeps[note], Pair(phrase[note % 4], 100));
    EXPECT_THAT(writes, IsEmpty());

    beeper.Play();
    EXPECT_EQ(beeps.size(), 24u);
}

TEST_F(Beeper, JoinedPhrasesKeepTheirOrderAndRests)
{
    TKXBeeper(*this).PlayPreset(psOfficial);
    EXPECT_THAT(beeps, ElementsAre(Pair(196, 200), Pair(196, 200), Pair(196, 200), Pair(165, 700),
                                   Pair(261, 200), Pair(261, 200), Pair(261, 200), Pair(131, 700)));
    EXPECT_EQ(ticks, 6 * 51 + 101u);
}

TEST_F(Beeper, ARestTakesItsTimeAcrossTheWrapOfTheClock)
{
    for (bool platform : {true, false}) {
        windows_nt = platform;
        ticks = 0xFFFF'FFFF - 50;
        TKXBeeper(*this).PlayNote(TKXBeeper::REST, 200);
        EXPECT_EQ(ticks, 150u);
    }
    EXPECT_THAT(beeps, IsEmpty());
    EXPECT_THAT(writes, IsEmpty());
}

TEST_F(Beeper, WithoutNtItProgramsTheTimerChip)
{
    windows_nt = false;
    TKXBeeper beeper(*this);
    beeper.PlayNote(1000, 10);
    EXPECT_THAT(writes, ElementsAre(Pair(0x61, 0x33), Pair(0x43, 0xB6), Pair(0x42, 0xA9), Pair(0x42, 0x04),
                                    Pair(0x61, 0x30)));

    writes.clear();
    gate = 0x31; // somebody has set it up already
    beeper.PlayNote(40, 10);
    EXPECT_THAT(writes, ElementsAre(Pair(0x42, 0x85), Pair(0x42, 0x74), Pair(0x61, 0x30)));

    for (int inaudible : {0, 39, 5001}) {
        writes.clear();
        ticks = 0;
        beeper.PlayNote(inaudible, 10);
        EXPECT_THAT(writes, ElementsAre(Pair(0x61, 0x30)));
        EXPECT_EQ(ticks, 11u);
    }
    EXPECT_THAT(beeps, IsEmpty());
}

} // namespace
