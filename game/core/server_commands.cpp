/*
 * Runs the operator command named by argument 1, the word after "sv". ServerCommand tries the
 * table from the top, runs the first match and reports a word that has none.
 */
#include "game/core/server_commands.h"

#include "game/core/ip_filter.h"
#include "game/core/text.h"
#include "game/player/nightmare.h"
#include "game/records/globals.h"

namespace {

void Svcmd_Test_f()
{
    gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Svcmd_Test_f()\n");
}

struct OperatorCommand {
    const char* name;
    void (*run)();
};

// Rows hold plain function pointers, so the lambda must stay without captures; it supplies the
// argument that run() cannot pass.
constexpr OperatorCommand COMMANDS[] = {
    {"test", Svcmd_Test_f},         {"addip", SVCmd_AddIP_f},
    {"removeip", SVCmd_RemoveIP_f}, {"listip", SVCmd_ListIP_f},
    {"writeip", SVCmd_WriteIP_f},   {"nightmare", [] { nightmareModeToggle(NIGHTMARE_BY_COMMAND); }},
};

} // namespace

void ServerCommand()
{
    const char* word = gi.argv(1);
    for (const OperatorCommand& command : COMMANDS) {
        if (same_name(word, command.name)) {
            command.run();
            return;
        }
    }
    gi.cprintf(nullptr, PRINTLEVEL_HIGH, "Unknown server command \"%s\"\n", word);
}
