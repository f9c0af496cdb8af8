// The beeper's tunes and how it plays them.
#include "settings/beeper.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Every look at the clock takes a millisecond.
struct Beeper : testing::Test, Speaker {
    bool is_windows_nt() override { return windows_nt; }
    std::uint32_t tick_count() override
    {
        // Keeps the value that this first reading returns, which is one more than ticks is now.
        if (!resting_since)
            resting_since = ticks + 1;
        return ++ticks;
    }
    std::uint8_t read_port(std::uint16_t port) override { return port == 0x61 ? gate : 0xFF; }

    void beep(int hertz, int milliseconds) override
    {
        // The rest before this beep has to be noted first, or the notes would be out of order.
        end_rest();
        beeps.push_back({hertz, milliseconds});
        notes += std::to_string(hertz) + "/" + std::to_string(milliseconds) + " ";
        // Runs while the beeper is still inside its call, so a test can call it again in the
        // middle of a tune.
        during_beep();
    }

    void write_port(std::uint16_t port, std::uint8_t value) override
    {
        writes.push_back({port, value});
        // Remembered so that the next read of the port gives back what was written, as the code
        // under test sets and clears bits in it.
        if (port == 0x61)
            gate = value;
    }

    // What the clock was read for since the last beep was a rest: from the first reading to the last.
    void end_rest()
    {
        // A rest of 50 reads 1 first and 51 last, which gives 1/50. Without a reading since the
        // last beep nothing is added.
        if (resting_since)
            notes += "1/" + std::to_string(ticks - *resting_since) + " ";
        resting_since.reset();
    }

    bool windows_nt = true;
    std::uint32_t ticks = 0;
    // The two low bits, which on a PC connect the timer to the speaker, are clear: the speaker is
    // off.
    std::uint8_t gate = 0x30;
    std::function<void()> during_beep = [] {};
    std::vector<std::pair<int, int>> beeps;
    std::vector<std::pair<int, int>> writes;
    std::optional<std::uint32_t> resting_since;
    std::string notes; // the beeps and rests so far
};

TEST_F(Beeper, PlaysItsDefaultTuneAndTurnsAwayACallMeanwhile)
{
    TKXBeeper beeper(*this);
    beeper.DefaultSound = psDaze;
    // Each of the twelve beeps tries to start the tune again. If one got through, there would be
    // more than twelve.
    during_beep = [&] { beeper.Play(); };
    beeper.Play();

    ASSERT_EQ(beeps.size(), 12u);
    const int phrase[] = {329, 311, 293, 311};
    for (int note = 0; note < 12; ++note)
        EXPECT_THAT(beeps[note], Pair(phrase[note % 4], 100));
    EXPECT_THAT(writes, IsEmpty());

    // The beeper must be free again once the tune is over, even though calls were turned away
    // during it.
    beeper.Play();
    EXPECT_EQ(beeps.size(), 24u);
}

TEST_F(Beeper, EveryPresetPlaysItsNotesInOrder)
{
    // hertz/milliseconds; 1 is a rest
    const std::pair<TPresetSound, std::string> presets[] = {
        {psOK, "932/100 988/100 1046/100"},
        {psError, "92/150 1/200 65/500"},
        {psWelcome, "932/100 988/100 1046/100 1/100 1046/100 988/100 932/100"},
        {psEmergency, "698/200 494/200 698/200 494/200 698/200 494/200 698/200 494/200"},
        {psWrong, "261/150 247/50 233/50 220/50 207/50 196/50 189/50 174/50 165/50 155/50 149/50 138/50 "
                  "131/100 65/200"},
        {psCall, "196/650 1/100 165/500"},
        {psOfficial, "196/200 1/50 196/200 1/50 196/200 1/50 165/700 1/100 "
                     "261/200 1/50 261/200 1/50 261/200 1/50 131/700"},
        {psDaze, "329/100 311/100 293/100 311/100 329/100 311/100 293/100 311/100 "
                 "329/100 311/100 293/100 311/100"},
        {psFall, "329/100 311/100 293/100 311/100 349/100 329/100 311/100 329/100 "
                 "370/100 349/100 329/100 349/100"},
        {psChord, "494/80 466/80 440/80 415/80 392/80 370/80 349/80 329/80 311/80 293/80 277/80 261/80"},
        {psWhisle, "523/80 698/80 784/80 1046/80"},
        {psHanging, "784/80 1046/80 830/80 1109/80 880/80 1174/80 932/80 1244/80 988/80 1318/80 1046/80 "
                    "1397/80"},
        {psClimb, "261/80 277/80 293/80 311/80 329/80 349/80 370/80 392/80 415/80 440/80 466/80 494/80"},
    };
    TKXBeeper beeper(*this);
    for (const auto& [preset, expected] : presets) {
        notes.clear();
        beeper.PlayPreset(preset);
        // A rest at the end has no beep after it to note it, and would otherwise go into the next
        // preset's notes.
        end_rest();
        EXPECT_EQ(notes, expected + " ") << "preset " << preset;
    }
    // Fails when a preset is added before psClimb without a row here. It relies on the presets
    // counting up from 0 with psClimb last.
    EXPECT_EQ(std::ssize(presets), psClimb + 1);
}

TEST_F(Beeper, JoinedPhrasesKeepTheirOrderAndRests)
{
    TKXBeeper(*this).PlayPreset(psOfficial);
    EXPECT_THAT(beeps, ElementsAre(Pair(196, 200), Pair(196, 200), Pair(196, 200), Pair(165, 700),
                                   Pair(261, 200), Pair(261, 200), Pair(261, 200), Pair(131, 700)));
    // A rest takes one reading more than its milliseconds, for the reading that starts it: six of
    // 50 and one of 100 make 407. The beeps read no clock.
    EXPECT_EQ(ticks, 6 * 51 + 101u);
}

TEST_F(Beeper, ARestTakesItsTimeAcrossTheWrapOfTheClock)
{
    for (bool platform : {true, false}) {
        windows_nt = platform;
        // The first reading is 49 below the highest value. 200 later the clock has wrapped to 150,
        // so the time passed must be taken as an unsigned difference.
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
    // 0x30 gets its two low bits set, the chip is put in its mode, and the divisor follows, low
    // byte first: about 1193180 / 1000 = 1193, or 0x04A9. The last write clears the two bits.
    EXPECT_THAT(writes, ElementsAre(Pair(0x61, 0x33), Pair(0x43, 0xB6), Pair(0x42, 0xA9), Pair(0x42, 0x04),
                                    Pair(0x61, 0x30)));

    writes.clear();
    gate = 0x31; // somebody has set it up already
    beeper.PlayNote(40, 10);
    // With a low bit already set, the set-up is skipped and only the divisor is sent: 1193180 / 40
    // = 29829, or 0x7485.
    EXPECT_THAT(writes, ElementsAre(Pair(0x42, 0x85), Pair(0x42, 0x74), Pair(0x61, 0x30)));

    // 39 is just below the 40 that was played above. Such a note programs no divisor and only
    // switches the speaker off.
    for (int inaudible : {0, 39, 5001}) {
        writes.clear();
        ticks = 0;
        beeper.PlayNote(inaudible, 10);
        EXPECT_THAT(writes, ElementsAre(Pair(0x61, 0x30)));
        // An inaudible note still lasts its 10 milliseconds, so a tune keeps its time.
        EXPECT_EQ(ticks, 11u);
    }
    EXPECT_THAT(beeps, IsEmpty());
}

} // namespace
