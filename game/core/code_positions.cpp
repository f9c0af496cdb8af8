#include "game/core/code_positions.h"

#include <array>

const Enrolment* ExpandAddressInSegList(std::uint32_t code)
{
    // The list is long, and a level names the same few of its members over and over.
    static std::array<const Enrolment*, 2048> recent;

    const Enrolment*& found = recent[code % recent.size()];
    if (!found || found->code != code) {
        found = Enrolment::first;
        while (found && found->code != code)
            found = found->next;
    }
    return found;
}
