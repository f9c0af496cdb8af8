/*
 * Puts the speaker's calls through to the Windows API and, for port access, to x86 instructions.
 */
#include "settings/windows_speaker.h"

#include <windows.h>

bool PcSpeaker::is_windows_nt()
{
    OSVERSIONINFO version{.dwOSVersionInfoSize = sizeof version};
    // A failed query counts as NT, where the ports are off limits.
    return !GetVersionEx(&version) || version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

std::uint32_t PcSpeaker::tick_count()
{
    return GetTickCount();
}

void PcSpeaker::beep(int hertz, int milliseconds)
{
    Beep(hertz, milliseconds);
}

std::uint8_t PcSpeaker::read_port(std::uint16_t port)
{
    std::uint8_t value;
    // DX carries the full 16-bit port number; an immediate operand stops at 255.
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port));
    return value;
}

void PcSpeaker::write_port(std::uint16_t port, std::uint8_t value)
{
    asm volatile("outb %0, %1" : : "a"(value), "d"(port));
}
