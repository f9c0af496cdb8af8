/*
 * Copies a form's placement to and from registry values named after the form, such as
 * "Form1.Left". SaveMode picks which measures take part, while the state is kept in every mode.
 * The form and the registry are reached through interfaces, and the key is opened anew for each
 * call.
 */
#include "settings/form_size_save.h"

#include <span>

namespace {

struct Measure {
    const char* suffix; // of the value's name, after the form's
    int Placement::*field;
};

// The order matters: measures_kept takes the first two as the position and the last two as the
// size.
constexpr Measure MEASURES[] = {
    {".Left", &Placement::left},
    {".Top", &Placement::top},
    {".Width", &Placement::width},
    {".Height", &Placement::height},
};

std::span<const Measure> measures_kept(TSaveMode mode)
{
    const std::span<const Measure> all = MEASURES;
    return mode == smPositionOnly ? all.first(2) : mode == smSizeOnly ? all.last(2) : all;
}

bool is_blank(const std::string& text)
{
    // True for an empty text as well as for one of spaces; a tab counts as content.
    return text.find_first_not_of(' ') == std::string::npos;
}

bool is_window_state(int number)
{
    // Guards the cast in Restore, since the registry may hold any number: -1 and 3 are refused.
    return number >= static_cast<int>(WindowState::normal) &&
           number <= static_cast<int>(WindowState::maximized);
}

} // namespace

void TFormSizeSave::Restore()
{
    const std::unique_ptr<RegistryKey> key = registry.open(key_path());
    if (!key)
        return;

    // Starting from the present placement lets a missing value keep its measure. With Left stored
    // as 200 and no Top, the form moves sideways and stays at its height on the screen.
    Placement placement = owner.placement();
    for (const auto& [suffix, field] : measures_kept(SaveMode))
        placement.*field = key->read_integer(owner.name() + suffix).value_or(placement.*field);
    if (const auto state = key->read_integer(owner.name() + ".State"); state && is_window_state(*state))
        placement.state = static_cast<WindowState>(*state);
    owner.place(placement);
}

void TFormSizeSave::Store()
{
    const std::unique_ptr<RegistryKey> key = registry.open(key_path());
    if (!key)
        return;

    // A minimized or maximized form keeps the measures of its last normal run.
    const Placement placement = owner.placement();
    if (placement.state == WindowState::normal) {
        for (const auto& [suffix, field] : measures_kept(SaveMode))
            key->write_integer(owner.name() + suffix, placement.*field);
    }
    key->write_string(owner.name() + ".Caption", owner.caption());
    key->write_integer(owner.name() + ".State", static_cast<int>(placement.state));
}

std::string TFormSizeSave::key_path() const
{
    // Company "A", ProductName "B" and a blank SubKey give \SOFTWARE\A\B.
    std::string path = "\\SOFTWARE\\";
    if (!is_blank(Company))
        path += Company;
    if (!is_blank(ProductName))
        path += "\\" + ProductName;
    if (!is_blank(SubKey))
        path += "\\" + SubKey;
    return path;
}
