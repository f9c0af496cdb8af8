// Defaults, flags and latching of console variables.
#include "host/variables.h"

#include <cstdlib>

namespace host {

void Variables::Variable::assign(std::string new_value)
{
    // A new record has a null string, so its first value goes in even when that is "" and equals
    // the empty member. After that, an equal value leaves the modified flag as it was.
    if (!record.string || new_value != value) {
        value = std::move(new_value);
        // The record only borrows the characters of value, so the pointer must be taken anew
        // whenever value changes.
        record.string = value.c_str();
        record.value = std::strtof(record.string, nullptr);
        record.modified = true;
    }
    // A value that takes effect cancels the one still waiting.
    defer(std::nullopt);
}

void Variables::Variable::defer(std::optional<std::string> new_value)
{
    deferred = std::move(new_value);
    record.latched_string = deferred ? deferred->c_str() : nullptr;
}

Variables::Variable& Variables::find_or_create(const std::string& name, const std::string& value)
{
    // Nodes of a std::map stay put, so the pointers into the key and the value hold while other
    // variables are added.
    const auto [place, is_new] = variables_.try_emplace(name);
    Variable& variable = place->second;
    if (is_new) {
        variable.record.name = place->first.c_str();
        variable.assign(value);
    }
    return variable;
}

ConsoleVar& Variables::declare(const std::string& name, const std::string& default_value, int flags)
{
    ConsoleVar& record = find_or_create(name, default_value).record;
    record.flags |= flags;
    return record;
}

ConsoleVar& Variables::set(const std::string& name, const std::string& value)
{
    Variable& variable = find_or_create(name, value);
    if (variable.record.flags & CVARFLAG_NOSET)
        return variable.record;

    // Setting a latched variable to the value it already has goes to assign, which drops a waiting
    // change: with "1" in force and "0" deferred, setting "1" leaves nothing deferred.
    if (latching_ && (variable.record.flags & CVARFLAG_LATCH) && value != variable.value)
        variable.defer(value);
    else
        variable.assign(value);
    return variable.record;
}

ConsoleVar& Variables::force(const std::string& name, const std::string& value)
{
    Variable& variable = find_or_create(name, value);
    variable.assign(value);
    return variable.record;
}

const ConsoleVar* Variables::find(const std::string& name) const
{
    const auto place = variables_.find(name);
    return place == variables_.end() ? nullptr : &place->second.record;
}

std::string Variables::text(const std::string& name) const
{
    const ConsoleVar* record = find(name);
    return record ? record->string : "";
}

void Variables::stop_latching()
{
    latching_ = false;
    for (auto& entry : variables_) { // clang-tidy 16 crashes on a structured binding here
        Variable& variable = entry.second;
        // The argument is copied before assign runs, so clearing deferred in there doesn't harm
        // it.
        if (variable.deferred)
            variable.assign(*variable.deferred);
    }
}

std::map<std::string, std::string> Variables::latched_values() const
{
    std::map<std::string, std::string> values;
    for (const auto& [name, variable] : variables_) {
        if (variable.record.flags & CVARFLAG_LATCH)
            values[name] = variable.value;
    }
    return values;
}

} // namespace host
