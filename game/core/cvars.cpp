/*
 * Registers the game's console variables with the engine from two tables and ties each Cvar to the
 * record that comes back. A Cvar's record is null until its row has been registered, and its
 * accessors read through it without a test, so register_console_variables has to run before
 * anything asks for a value. Between the two tables, capture the flag may change deathmatch and
 * coop, both of which belong to the first.
 */
#include "game/core/cvars.h"

#include "game/core/text.h"
#include "game/records/globals.h"

namespace {

// One call of gi.cvar. The rows are constant; what changes is the record inside the Cvar that a
// row points to.
struct Registration {
    Cvar* variable; // null for those that only inform the engine's status replies
    const char* name;
    // Given as text, even for numbers. It is only a default: a variable that the engine already
    // knows, for instance from its command line, keeps its value.
    const char* default_value;
    int flags;
};

// Listed in the server's public information, and latched: a change made while a game runs waits
// until the engine starts the game anew.
constexpr int SHOWN_AND_LATCHED = CVARFLAG_SERVERINFO | CVARFLAG_LATCH;

// Registered before capture the flag has its say about the kind of game.
constexpr Registration FIRST_VARIABLES[] = {
    {&gun_x, "gun_x", "0", 0},
    {&gun_y, "gun_y", "0", 0},
    {&gun_z, "gun_z", "0", 0},
    {&sv_rollspeed, "sv_rollspeed", "200", 0},
    {&sv_rollangle, "sv_rollangle", "2", 0},
    {&sv_maxvelocity, "sv_maxvelocity", "2000", 0},
    {&sv_gravity, "sv_gravity", "800", 0},
    {&dedicated, "dedicated", "0", CVARFLAG_NOSET},
    {&sv_cheats, "cheats", "0", SHOWN_AND_LATCHED},
    {nullptr, "gamename", GAME_NAME, SHOWN_AND_LATCHED},
    {nullptr, "gamedate", GAME_DATE, SHOWN_AND_LATCHED},
    {&maxclients, "maxclients", "4", SHOWN_AND_LATCHED},
    {&maxspectators, "maxspectators", "4", CVARFLAG_SERVERINFO},
    {&deathmatch, "deathmatch", "0", CVARFLAG_LATCH},
    {&coop, "coop", "0", CVARFLAG_LATCH},
    {&skill, "skill", "1", CVARFLAG_LATCH},
    {&maxentities, "maxentities", "1024", CVARFLAG_LATCH},
    {&ctf, "ctf", "0", SHOWN_AND_LATCHED},
    {&ctf_forcejoin, "ctf_forcejoin", "", 0},
};

// force_deathmatch runs before these rows are registered, so a variable that it reads or sets must
// not be moved here.
constexpr Registration LATER_VARIABLES[] = {
    {&dmflags, "dmflags", "0", CVARFLAG_SERVERINFO},
    {&fraglimit, "fraglimit", "0", CVARFLAG_SERVERINFO},
    {&timelimit, "timelimit", "0", CVARFLAG_SERVERINFO},
    {&capturelimit, "capturelimit", "0", CVARFLAG_SERVERINFO},
    {&password, "password", "", CVARFLAG_USERINFO},
    {&spectator_password, "spectator_password", "", CVARFLAG_USERINFO},
    {&needpass, "needpass", "0", CVARFLAG_SERVERINFO},
    {&filterban, "filterban", "1", 0},
    {&g_select_empty, "g_select_empty", "0", CVARFLAG_ARCHIVE},
    {&run_pitch, "run_pitch", "0.002", 0},
    {&run_roll, "run_roll", "0.005", 0},
    {&bob_up, "bob_up", "0.005", 0},
    {&bob_pitch, "bob_pitch", "0.002", 0},
    {&bob_roll, "bob_roll", "0.002", 0},
    {&flood_msgs, "flood_msgs", "4", 0},
    {&flood_persecond, "flood_persecond", "4", 0},
    {&flood_waitdelay, "flood_waitdelay", "10", 0},
    {&sv_maplist, "sv_maplist", "", 0},
    {&cv_rwcfgin, "rwcfgin", "", CVARFLAG_LATCH},
    {&cv_rwcfgout, "rwcfgout", "", CVARFLAG_LATCH},
    {&cv_rwcfgdef, "rwcfgdef", "", CVARFLAG_LATCH},
    {&cv_game, "game", "", SHOWN_AND_LATCHED},
    {&classfile, "classfile", "", CVARFLAG_LATCH},
    {&setclassskin, "setclassskin", "0", CVARFLAG_LATCH},
    {&enableclass, "enableclass", "0", CVARFLAG_LATCH},
    {&footsteps, "footsteps", "1", CVARFLAG_LATCH},
    {&changeframes, "changeframes", "1", CVARFLAG_LATCH},
    {&dropitems, "dropitems", "1", SHOWN_AND_LATCHED},
    {&offhandgrapple, "offhandgrapple", "1", CVARFLAG_LATCH},
    {&start_666_time, "start_666_time", "0", CVARFLAG_LATCH},
    {&autokeybinding, "autokeybinding", "1", CVARFLAG_LATCH},
    {&maxshells, "maxshells", "10", 0},
    {&maxbulletholes, "maxbulletholes", "30", 0},
    {&tempents_timelimit, "tempents_timelimit", "0", 0},
    {&nightmare, "nightmare", "0", CVARFLAG_SERVERINFO},
    {&nighttime, "nighttime", "0", CVARFLAG_SERVERINFO},
    {&lighttime, "lighttime", "0", CVARFLAG_USERINFO},
    {&ctf_autoflagspawn, "ctf_autoflagspawn", "1", SHOWN_AND_LATCHED},
    {&ctf_autospawnnearflag, "ctf_spawnnearflag", "1", SHOWN_AND_LATCHED},
    {&cam_force, "cam_force", "0", 0},
};

void register_all(std::span<const Registration> rows)
{
    // The engine's record is kept rather than a copy of its value, so a later change to the
    // variable shows in the Cvar without registering it again.
    for (const Registration& row : rows) {
        ConsoleVar* record = gi.cvar(row.name, row.default_value, row.flags);
        if (row.variable)
            row.variable->record = record;
    }
}

void force_deathmatch()
{
    // Each variable is set only if it differs from what capture the flag needs. With deathmatch 0
    // and coop 1 both are set; with 1 and 0 nothing is done and nothing is printed.
    if (!deathmatch) {
        gi.dprintf("Forcing deathmatch.\n");
        gi.cvar_set("deathmatch", "1");
    }
    if (coop)
        gi.cvar_set("coop", "0");
}

} // namespace

bool password_is_set(const Cvar& variable)
{
    // Reads the record afresh on each call, so a password changed during play counts at the next
    // one. The empty text and "none" give false, "abc" gives true.
    return *variable.text() != '\0' && !same_name(variable.text(), "none");
}

void register_console_variables()
{
    // This must come first: ctf, deathmatch and coop are read straight afterwards, and without
    // their records the tests would go through null pointers.
    register_all(FIRST_VARIABLES);
    if (ctf)
        force_deathmatch();
    register_all(LATER_VARIABLES);
}
