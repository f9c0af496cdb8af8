// References to callbacks and animations that survive a save.
//
// A record field of type Saved<T> accepts only saved<X>, and naming saved<X> anywhere enrols X under a code
// made from its name. So there is no list to keep, a save outlives a rebuild, and a damaged file can only
// ever name something that the game itself could have stored.
//
//     self->think = saved<door_go_down>;
//     self->monster.currentmove = saved<berserk_move_stand>;
//
// Renaming X changes its code: saves that refer to it no longer load.
//
// What a callback takes for granted of its entity is said where it is named, and a load refuses an entity
// that lacks it (core/save_checks.cpp):
//
//     ent->think = saved<droptofloor, NEEDS_ITEM>;
//
// Every place that names X says the same, or X is enrolled twice under one code, which a test finds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Each type that may be stored has a group number of its own (callbacks.h).
template <typename Target>
inline constexpr std::uint8_t SAVE_GROUP = 0;

// What an entity must have for a callback or an animation to run on it.
enum Needs : std::uint32_t {
    NEEDS_NOTHING = 0,
    NEEDS_ITEM = 0x1,         // its item
    NEEDS_CLIENT = 0x2,       // to be a player
    NEEDS_PLAYER_OWNER = 0x4, // a player as its owner
    NEEDS_MONSTER = 0x8,      // a monster's callbacks and an animation
    NEEDS_THINK = 0x10,       // a think, which it schedules
    NEEDS_TO_BE_THINK = 0x40, // to be held as the think, or parked as it, and in no other field
    // Not a need but a leave: a prethink that sets the think time anew before the physics look at it, so
    // that the entity needs no think.
    NEEDS_NO_THINK = 0x80,
    NEEDS_MOVER = 0x100,      // a mover's speed, which it divides by
    NEEDS_TARGET_ENT = 0x200, // the entity that it heads for, such as a train's next corner
    NEEDS_FREEABLE = 0x400,   // a slot that can be freed: not the world's, a player's or the body queue's
};

constexpr Needs operator|(Needs a, Needs b)
{
    return static_cast<Needs>(std::uint32_t{a} | std::uint32_t{b});
}

struct Enrolment {
    static constexpr int GROUP_SHIFT = 24;
    static constexpr std::uint32_t HASH_MASK = (1U << GROUP_SHIFT) - 1;

    // All enrolments form one list, which is complete before the first entry point runs.
    static inline const Enrolment* first = nullptr;

    std::string_view name;
    std::uint32_t code; // the group in the top 8 bits, a hash of the name below
    Needs needs;
    const Enrolment* next;

    Enrolment(std::string_view target_name, std::uint32_t target_code, Needs target_needs)
        : name(target_name), code(target_code), needs(target_needs), next(first)
    {
        first = this;
    }
};

template <typename Target>
struct Enrolled : Enrolment {
    Target* target;

    Enrolled(Target& enrolled, std::string_view target_name, std::uint32_t target_code, Needs target_needs)
        : Enrolment(target_name, target_code, target_needs), target(&enrolled)
    {}
};

// Is called, tested and compared like the pointer it stands for.
template <typename Target>
class Saved {
public:
    constexpr Saved() = default;
    constexpr Saved(std::nullptr_t) {}
    constexpr explicit Saved(const Enrolled<Target>& enrolled) : enrolment(&enrolled) {}

    operator Target*() const
    {
        return enrolment ? static_cast<const Enrolled<Target>*>(enrolment)->target : nullptr;
    }
    Target* operator->() const { return *this; }

    Needs needs() const { return enrolment ? enrolment->needs : NEEDS_NOTHING; }

private:
    const Enrolment* enrolment = nullptr; // the save code reads and writes a Saved as this pointer
};

namespace enrolling {

// The compiler's text for this function ends in "X = scope::name", closed by ';' or ']'.
template <auto& X>
constexpr std::string_view bare_name()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("X = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.substr(text.find_last_of(": ") + 1);
}

// FNV-1a, folded to 24 bits.
constexpr std::uint32_t hash(std::string_view name)
{
    std::uint32_t value = 0x811C9DC5;
    for (const char letter : name)
        value = (value ^ static_cast<unsigned char>(letter)) * 0x01000193;
    return (value ^ (value >> Enrolment::GROUP_SHIFT)) & Enrolment::HASH_MASK;
}

template <auto& X, Needs NEEDS>
struct Entry {
    using Target = std::remove_reference_t<decltype(X)>;
    static constexpr std::string_view name = bare_name<X>();
    static constexpr std::uint32_t code =
        std::uint32_t{SAVE_GROUP<Target>} << Enrolment::GROUP_SHIFT | hash(name);

    static_assert(SAVE_GROUP<Target> != 0, "no record field holds a reference of this type");
    static_assert(name.find_first_of("<>") == name.npos,
                  "compilers spell templates apart: enrol a plain name");

    static inline const Enrolled<Target> enrolled{X, name, code, NEEDS};
};

} // namespace enrolling

template <auto& X, Needs NEEDS = NEEDS_NOTHING>
inline constexpr Saved<typename enrolling::Entry<X, NEEDS>::Target> saved{
    enrolling::Entry<X, NEEDS>::enrolled};
