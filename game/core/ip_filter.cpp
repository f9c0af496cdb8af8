/*
 * Keeps a list of address patterns and decides by it whether a connection is refused. A pattern is
 * a mask and the bits that must remain under it; the add and remove commands build it with
 * parse_filter, and SV_FilterPacket tests a caller's address against the part of the array in use.
 * The variable filterban turns the meaning of a match round. The list can be written out as
 * console commands that build it again.
 */
#include "game/core/ip_filter.h"

#include "game/core/cvars.h"
#include "game/core/game_files.h"
#include "game/records/globals.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_FILTERS = 1024;

// Where the four numbers of an address lie in its 32 bits, from the first to the last.
constexpr int BYTE_SHIFTS[] = {24, 16, 8, 0};
constexpr std::uint32_t BYTE_MASK = 0xFF;

// What a bad address leaves in the list, for the next good one to take. No address matches it, as its mask
// keeps only the numbers read before the fault, and there are never all four of them.
constexpr std::uint32_t FREE_COMPARE = 0xFFFFFFFF;

struct IpFilter {
    std::uint32_t mask;
    std::uint32_t compare;

    bool operator==(const IpFilter&) const = default;
    bool is_free() const { return compare == FREE_COMPARE; }
    bool matches(std::uint32_t address) const { return (address & mask) == compare; }
    int byte(int index) const { return static_cast<int>(compare >> BYTE_SHIFTS[index] & BYTE_MASK); }
};

// On a bad text the filter is what was read before the fault.
struct FilterText {
    IpFilter filter;
    bool is_good;
};

std::array<IpFilter, MAX_FILTERS> ipfilters;
// Counts the slots up to the last one taken, including those that a bad address left free.
std::size_t numipfilters;

std::span<IpFilter> filters()
{
    return std::span(ipfilters).first(numipfilters);
}

bool is_digit(char letter)
{
    return letter >= '0' && letter <= '9';
}

// A number of any length, modulo 256. Leaves the text behind it.
std::uint32_t read_byte(const char*& text)
{
    // Masking at each digit gives the same remainder as masking at the end, and the value cannot
    // overflow: 300 goes 3, 30, 44.
    std::uint32_t value = 0;
    for (; is_digit(*text); ++text)
        value = (value * 10 + static_cast<std::uint32_t>(*text - '0')) & BYTE_MASK;
    return value;
}

// A number that is 0 or left out matches anything.
FilterText parse_filter(const char* text)
{
    IpFilter filter{};
    for (const int shift : BYTE_SHIFTS) {
        if (!is_digit(*text)) {
            gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Bad filter address: %s\n", text);
            return {filter, false};
        }
        if (const std::uint32_t value = read_byte(text); value != 0) {
            filter.compare |= value << shift;
            filter.mask |= BYTE_MASK << shift;
        }
        if (*text++ == '\0')
            break;
    }
    return {filter, true};
}

std::uint32_t parse_address(const char* text)
{
    std::uint32_t address = 0;
    for (const int shift : BYTE_SHIFTS) {
        address |= read_byte(text) << shift;
        if (*text == '\0' || *text == ':')
            break;
        ++text;
    }
    return address;
}

void write_script(std::FILE* file)
{
    // The mode goes first, then the list. An open number is written as 0, which parse_filter reads
    // as open again.
    std::fprintf(file, "set filterban %d\n", filterban.whole());
    for (const IpFilter& filter : filters())
        std::fprintf(file, "sv addip %i.%i.%i.%i\n", filter.byte(0), filter.byte(1), filter.byte(2),
                     filter.byte(3));
}

} // namespace

bool SV_FilterPacket(const char* address)
{
    const std::uint32_t number = parse_address(address);
    const bool is_listed =
        std::ranges::any_of(filters(), [number](const IpFilter& filter) { return filter.matches(number); });
    // With filterban nonzero the listed are refused and the rest let in; with 0 only the listed
    // get in, so an empty list refuses everyone.
    return is_listed ? filterban.whole() != 0 : !filterban;
}

void SVCmd_AddIP_f()
{
    if (gi.argc() < 3) {
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Usage:  addip <ip-mask>\n");
        return;
    }

    const std::span<IpFilter> list = filters();
    // With no free slot among those in use, the search ends at numipfilters, the next unused one.
    // Of three entries with the second free, index is 1 and the count stays 3; with none free,
    // index is 3 and the count becomes 4.
    const auto index =
        static_cast<std::size_t>(std::ranges::find_if(list, &IpFilter::is_free) - list.begin());
    if (index == MAX_FILTERS) {
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "IP filter list is full\n");
        return;
    }
    numipfilters = std::max(numipfilters, index + 1);
    const auto [filter, is_good] = parse_filter(gi.argv(2));
    ipfilters[index] = filter;
    if (!is_good)
        ipfilters[index].compare = FREE_COMPARE;
}

void SVCmd_RemoveIP_f()
{
    if (gi.argc() < 3) {
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Usage:  sv removeip <ip-mask>\n");
        return;
    }
    const auto [filter, is_good] = parse_filter(gi.argv(2));
    if (!is_good)
        return;

    const std::span<IpFilter> list = filters();
    const auto entry = std::ranges::find(list, filter);
    if (entry == list.end()) {
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Didn't find %s.\n", gi.argv(2));
        return;
    }
    // Closes the gap and keeps the order. Of several equal entries just the first goes.
    std::copy(entry + 1, list.end(), entry);
    --numipfilters;
    gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Removed.\n");
}

void SVCmd_ListIP_f()
{
    gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Filter list:\n");
    for (const IpFilter& filter : filters())
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "%3i.%3i.%3i.%3i\n", filter.byte(0), filter.byte(1),
                   filter.byte(2), filter.byte(3));
}

void SVCmd_WriteIP_f()
{
    GamePath path;
    path.append("%s/listip.cfg", *cv_game.text() ? cv_game.text() : GAME_NAME);
    gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Writing %s.\n", path.c_str());

    FileReplacement script(path.c_str());
    if (!script.file()) {
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Couldn't open %s\n", path.c_str());
        return;
    }
    write_script(script.file());
    if (!script.commit())
        gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Couldn't write %s\n", path.c_str());
}
