// The PC's own speaker. Windows NT forbids the port instructions, and the beeper never asks for them there.
#pragma once

#include "settings/beeper.h"

class PcSpeaker final : public Speaker {
public:
    bool is_windows_nt() override;
    std::uint32_t tick_count() override;
    void beep(int hertz, int milliseconds) override;
    std::uint8_t read_port(std::uint16_t port) override;
    void write_port(std::uint16_t port, std::uint8_t value) override;
};
