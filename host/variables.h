// The console variables. A record stays where it is for as long as the table lives.
#pragma once

#include "game/engine/tables.h"

#include <map>
#include <optional>
#include <string>

namespace host {

class Variables {
public:
    // Creates the variable with the default when it is new, and adds the flags.
    ConsoleVar& declare(const std::string& name, const std::string& default_value, int flags);

    // Leaves a write-protected variable alone, and defers the change of a latched one while a map runs.
    ConsoleVar& set(const std::string& name, const std::string& value);
    ConsoleVar& force(const std::string& name, const std::string& value);

    // Null when there is none.
    const ConsoleVar* find(const std::string& name) const;

    // "" when there is none.
    std::string text(const std::string& name) const;

    void start_latching() { latching_ = true; }

    // Makes the deferred changes.
    void stop_latching();

    // The values of the latched variables, which make up the rules of a game.
    std::map<std::string, std::string> latched_values() const;

private:
    struct Variable {
        ConsoleVar record{};
        std::string value;
        std::optional<std::string> deferred;

        void assign(std::string new_value);
        void defer(std::optional<std::string> new_value);
    };

    Variable& find_or_create(const std::string& name, const std::string& value);

    std::map<std::string, Variable> variables_;
    bool latching_ = false;
};

} // namespace host
