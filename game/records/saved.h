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
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Each type that may be stored has a group number of its own (callbacks.h).
template <typename Target>
inline constexpr std::uint8_t SAVE_GROUP = 0;

struct Enrolment {
    static constexpr int GROUP_SHIFT = 24;
    static constexpr std::uint32_t HASH_MASK = (1U << GROUP_SHIFT) - 1;

    // All enrolments form one list, which is complete before the first entry point runs.
    static inline const Enrolment* first = nullptr;

    std::string_view name;
    std::uint32_t code; // the group in the top 8 bits, a hash of the name below
    const Enrolment* next;

    Enrolment(std::string_view target_name, std::uint32_t target_code)
        : name(target_name), code(target_code), next(first)
    {
        first = this;
    }
};

template <typename Target>
struct Enrolled : Enrolment {
    Target* target;

    Enrolled(Target& enrolled, std::string_view target_name, std::uint32_t target_code)
        : Enrolment(target_name, target_code), target(&enrolled)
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

template <auto& X>
struct Entry {
    using Target = std::remove_reference_t<decltype(X)>;
    static constexpr std::string_view name = bare_name<X>();
    static constexpr std::uint32_t code =
        std::uint32_t{SAVE_GROUP<Target>} << Enrolment::GROUP_SHIFT | hash(name);

    static_assert(SAVE_GROUP<Target> != 0, "no record field holds a reference of this type");
    static_assert(name.find_first_of("<>") == name.npos,
                  "compilers spell templates apart: enrol a plain name");

    static inline const Enrolled<Target> enrolled{X, name, code};
};

} // namespace enrolling

template <auto& X>
inline constexpr Saved<typename enrolling::Entry<X>::Target> saved{enrolling::Entry<X>::enrolled};
