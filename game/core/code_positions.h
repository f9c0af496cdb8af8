// Callbacks and animations as save files name them. The enrolments (records/saved.h) take the place of a
// list of the module's segments: the group is the segment's number, the hash the offset in it.
#pragma once

#include "game/records/saved.h"

constexpr std::uint32_t NO_CODE_POSITION = 0xFF000000;

constexpr std::uint32_t group_of(std::uint32_t code)
{
    return code >> Enrolment::GROUP_SHIFT;
}

inline std::uint32_t FindAddressInSegList(const Enrolment* address)
{
    return address ? address->code : NO_CODE_POSITION;
}

// Null when nothing is enrolled under that code.
const Enrolment* ExpandAddressInSegList(std::uint32_t code);
