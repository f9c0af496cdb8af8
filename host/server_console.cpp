// The commands of the server's console.
#include "host/files.h"
#include "host/server.h"

namespace host {
namespace {

// Turns console text into calls of the server's methods. execute splits the text into commands,
// and run_command tries the built-in names before the variables. An exec goes through run_script
// and back into run_command one level deeper, so scripts can nest up to this limit.
constexpr int MAX_SCRIPT_DEPTH = 16; // ends a script that runs itself

} // namespace

void Server::print(const std::string& text)
{
    engine_.recorder.print({PrintKind::CONSOLE, text});
}

void Server::execute(std::string_view text)
{
    for (const Command& command : parse_commands(text))
        run_command(command, 0);
}

void Server::run_script(const std::string& file, int depth)
{
    // Typed commands have depth 0 and the first script depth 1, so sixteen nested scripts run and
    // the seventeenth throws.
    if (depth > MAX_SCRIPT_DEPTH)
        throw FatalError("exec: " + file + " is nested too deeply");

    const Variables& variables = engine_.variables;
    const std::string game = variables.text("game");
    const std::filesystem::path base = variables.text("basedir");
    const std::optional<std::string> text =
        read_file(base / (game.empty() ? variables.text("gamedir") : game) / file);
    // A missing script is only reported, and the commands after the exec still run.
    if (!text)
        return print("Couldn't exec " + file + "\n");
    for (const Command& command : parse_commands(*text))
        run_command(command, depth);
}

void Server::run_command(const Command& command, int depth)
{
    const std::string& name = command.word(0);
    const std::string& argument = command.word(1);
    Variables& variables = engine_.variables;

    if (name == "set") {
        variables.set(argument, command.word(2));
    } else if (name == "exec") {
        run_script(argument, depth + 1);
    } else if (name == "map") {
        new_game(argument);
    } else if (name == "gamemap") {
        change_map(argument);
    } else if (name == "save") {
        save(argument);
    } else if (name == "load") {
        load(argument);
    } else if (name == "sv") {
        require_map();
        // The whole command is kept, so the game sees "sv" as word 0 and its own command as word
        // 1.
        engine_.command = command;
        call(game_.ServerCommand);
    } else if (!variables.find(name)) {
        print("Unknown command \"" + name + "\"\n");
    } else if (command.word_count() > 1) {
        // Only the first word after the name becomes the value; further ones are ignored.
        variables.set(name, argument);
    } else {
        print('"' + name + "\" is \"" + variables.text(name) + "\"\n");
    }
}

} // namespace host
