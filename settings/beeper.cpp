/*
 * Builds a preset tune as a list of pitches and lengths, then plays it note by note, blocking
 * until the last one ends. Each note is a rest, a call of the system's beep, or a tone made by
 * programming the timer and switching the speaker on and off around a wait. The choice between the
 * last two is made once, when the beeper is constructed.
 */
#include "settings/beeper.h"

#include <vector>

namespace {

constexpr std::uint16_t PORT_TIMER_CHANNEL_2 = 0x42;
constexpr std::uint16_t PORT_TIMER_MODE = 0x43;
constexpr std::uint16_t PORT_SPEAKER = 0x61;
constexpr std::uint8_t SPEAKER_ON_BITS = 0x03;  // the speaker's gate and the timer's channel 2
constexpr std::uint8_t MODE_SQUARE_WAVE = 0xB6; // channel 2, low byte then high byte, binary count
constexpr int TIMER_HERTZ = 1'193'181;
constexpr int LOWEST_HERTZ = 40;
constexpr int HIGHEST_HERTZ = 5000;

constexpr int REST = TKXBeeper::REST;

struct Note {
    int hertz;
    int milliseconds;
};

using Tune = std::vector<Note>;

Tune operator+(Tune first, const Tune& second)
{
    for (const Note& note : second)
        first.push_back(note);
    return first;
}

Tune operator*(int times, const Tune& phrase)
{
    // The recursion counts down to 1, so times must be at least 1.
    return times == 1 ? phrase : phrase + (times - 1) * phrase;
}

Tune each_for(int milliseconds, std::initializer_list<int> pitches)
{
    Tune tune;
    for (int hertz : pitches)
        tune.push_back({hertz, milliseconds});
    return tune;
}

Tune preset_tune(TPresetSound sound)
{
    switch (sound) {
    case psOK:
        return each_for(100, {932, 988, 1046});
    case psError:
        return {{92, 150}, {REST, 200}, {65, 500}};
    case psWelcome:
        return each_for(100, {932, 988, 1046, REST, 1046, 988, 932});
    case psEmergency:
        return 4 * each_for(200, {698, 494});
    case psWrong:
        return Tune{{261, 150}} + each_for(50, {247, 233, 220, 207, 196, 189, 174, 165, 155, 149, 138}) +
               Tune{{131, 100}, {65, 200}};
    case psCall:
        return {{196, 650}, {REST, 100}, {165, 500}};
    case psOfficial:
        // Multiplication binds first: three short notes with rests, a long one, three more short
        // ones and a long end, 750 + 800 + 750 + 700 = 3000 ms.
        return 3 * Tune{{196, 200}, {REST, 50}} + Tune{{165, 700}, {REST, 100}} +
               3 * Tune{{261, 200}, {REST, 50}} + Tune{{131, 700}};
    case psDaze:
        return 3 * each_for(100, {329, 311, 293, 311});
    case psFall:
        return each_for(100, {329, 311, 293, 311, 349, 329, 311, 329, 370, 349, 329, 349});
    case psChord:
        return each_for(80, {494, 466, 440, 415, 392, 370, 349, 329, 311, 293, 277, 261});
    case psWhisle:
        return each_for(80, {523, 698, 784, 1046});
    case psHanging:
        return each_for(80, {784, 1046, 830, 1109, 880, 1174, 932, 1244, 988, 1318, 1046, 1397});
    case psClimb:
        return each_for(80, {261, 277, 293, 311, 329, 349, 370, 392, 415, 440, 466, 494});
    }
    // A value outside the enum gives an empty tune, which plays nothing.
    return {};
}

} // namespace

void TKXBeeper::PlayPreset(TPresetSound sound)
{
    // Only presets look at busy; a direct call of PlayNote isn't held back.
    if (busy)
        return;
    busy = true;
    for (const auto& [hertz, milliseconds] : preset_tune(sound))
        PlayNote(hertz, milliseconds);
    busy = false;
}

void TKXBeeper::PlayNote(int hertz, int milliseconds)
{
    // REST is tested first, or it would be played as a tone of 1 hertz.
    if (hertz == REST) {
        wait(milliseconds);
    } else if (on_windows_nt) {
        speaker.beep(hertz, milliseconds);
    } else {
        speaker_on(hertz);
        wait(milliseconds);
        speaker_off();
    }
}

void TKXBeeper::wait(int milliseconds)
{
    // The unsigned difference stays right when the counter wraps.
    const std::uint32_t start = speaker.tick_count();
    // From 0xFFFFFFF0 to 0x10 the difference is 32 ms. Widening it to a signed type keeps the
    // comparison signed, so a negative length ends at once.
    while (std::int64_t{speaker.tick_count() - start} < milliseconds) {
    }
}

void TKXBeeper::speaker_on(int hertz)
{
    // Out of this range the speaker stays off, but PlayNote still waits for the note's length. The
    // limits also keep the divisor between 238 and 29829, which fits the two bytes sent below.
    if (hertz < LOWEST_HERTZ || hertz > HIGHEST_HERTZ)
        return;

    const std::uint8_t gate = speaker.read_port(PORT_SPEAKER);
    // When both bits are on already, the mode is left alone and just the divisor changes.
    if (!(gate & SPEAKER_ON_BITS)) {
        speaker.write_port(PORT_SPEAKER, gate | SPEAKER_ON_BITS);
        speaker.write_port(PORT_TIMER_MODE, MODE_SQUARE_WAVE);
    }
    // For 1046 hertz the divisor is 1140, or 0x0474, sent as 0x74 and then 0x04. The order must
    // match the mode, low byte first.
    const int divisor = TIMER_HERTZ / hertz;
    speaker.write_port(PORT_TIMER_CHANNEL_2, static_cast<std::uint8_t>(divisor));
    speaker.write_port(PORT_TIMER_CHANNEL_2, static_cast<std::uint8_t>(divisor >> 8));
}

void TKXBeeper::speaker_off()
{
    // The port's other bits are read and written back unchanged.
    speaker.write_port(PORT_SPEAKER, speaker.read_port(PORT_SPEAKER) & ~SPEAKER_ON_BITS);
}
