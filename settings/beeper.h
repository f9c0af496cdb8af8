// Short tunes on the PC speaker: through the system's beep service on Windows NT, and elsewhere by
// programming the timer chip. A tune blocks its caller until it has ended.
#pragma once

#include <cstdint>

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual bool is_windows_nt() = 0;
    virtual std::uint32_t tick_count() = 0; // milliseconds; wraps after 49.7 days
    virtual void beep(int hertz, int milliseconds) = 0;
    virtual std::uint8_t read_port(std::uint16_t port) = 0;
    virtual void write_port(std::uint16_t port, std::uint8_t value) = 0;
};

enum TPresetSound {
    psOK,
    psError,
    psWelcome,
    psEmergency,
    psWrong,
    psCall,
    psOfficial,
    psDaze,
    psFall,
    psChord,
    psWhisle,
    psHanging,
    psClimb,
};

class TKXBeeper {
public:
    static constexpr int REST = 1; // in the place of a frequency

    explicit TKXBeeper(Speaker& output) : speaker(output), on_windows_nt(output.is_windows_nt()) {}

    void Play() { PlayPreset(DefaultSound); }
    // Does nothing while another tune plays.
    void PlayPreset(TPresetSound sound);
    void PlayNote(int hertz, int milliseconds);

    TPresetSound DefaultSound = psOK;

private:
    void wait(int milliseconds);
    void speaker_on(int hertz);
    void speaker_off();

    Speaker& speaker;
    bool on_windows_nt;
    bool busy = false;
};
