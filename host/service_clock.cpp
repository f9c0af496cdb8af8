// The one clock of the services: they are plain functions, like the way into the game.
#include "host/service_clock.h"

namespace host {

namespace {
ServiceClock clock;
}

ServiceClock& service_clock()
{
    return clock;
}

} // namespace host
