// The one clock of the services: they are plain functions, like the way into the game.
#include "host/service_clock.h"

namespace host {
namespace {

ServiceClock clock;

// The steady clock's nanoseconds for one tick, over a stretch long enough for its own reading not to count.
double nanoseconds_a_tick()
{
    constexpr auto STRETCH = std::chrono::milliseconds(20);
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t first = ServiceClock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    while (elapsed < STRETCH)
        elapsed = std::chrono::steady_clock::now() - start;
    const std::uint64_t ticks = ServiceClock::now() - first;
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(ticks);
}

} // namespace

ServiceClock& service_clock()
{
    return clock;
}

std::chrono::duration<double, std::nano> ServiceClock::duration_of(std::uint64_t ticks)
{
    static const double tick = nanoseconds_a_tick();
    return std::chrono::duration<double, std::nano>(tick * static_cast<double>(ticks));
}

} // namespace host
