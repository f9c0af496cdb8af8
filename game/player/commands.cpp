/*
 * Turns the first word that a client sends into a function call. ClientCommand looks the word up
 * in COMMANDS, lets check_access weigh the entry's access level against the state of the game and
 * of the player, and then runs the entry's function. A word that is not in the table is treated as
 * chat. A new command needs a function that takes just the player, and a row in the table.
 */
#include "game/player/commands.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/player/animation.h"
#include "game/player/camera.h"
#include "game/player/chat.h"
#include "game/player/cheats.h"
#include "game/player/classes/class_commands.h"
#include "game/player/classes/class_menus.h"
#include "game/player/ctf/display.h"
#include "game/player/ctf/grapple.h"
#include "game/player/ctf/teams.h"
#include "game/player/death.h"
#include "game/player/inventory.h"
#include "game/player/menu.h"
#include "game/player/player_lists.h"
#include "game/player/roles.h"
#include "game/player/scanner.h"
#include "game/player/scoreboard.h"
#include "game/player/weapon_choice.h"

#include <algorithm>

namespace {

constexpr float KILL_DELAY = 5; // seconds after a respawn
constexpr int GRAPPLE_DAMAGE = 10;

struct Gesture {
    const char* name;
    PlayerAnimation animation;
};

constexpr Gesture GESTURES[] = {
    {"flipoff", {71, 83}}, {"salute", {83, 94}},  {"taunt", {94, 111}},
    {"wave", {111, 122}},  {"point", {122, 134}},
};

void Cmd_Kill_f(GameEntity* player)
{
    // A player that respawned at 100 is refused at 104.9 and obeyed at 105. The test of dead_state
    // keeps a body from dying a second time.
    if (player->dead_state != DEADSTATE_ALIVE || level.level_time - player->client->respawnstamp < KILL_DELAY)
        return;
    kill_self(player, PLAYER_GIB_LIMIT);
}

void Cmd_PutAway_f(GameEntity* player)
{
    ClientRecord* client = player->client;
    client->scoresopen = false;
    client->helpopen = false;
    client->inventoryopen = false;
    ClearScanner(client);
    PMenu_Close(player);
}

void Cmd_Wave_f(GameEntity* player)
{
    // A gesture does not start on a ducked player and does not break into an animation of higher
    // priority. One of equal priority, such as an earlier gesture, is no obstacle.
    if (is_ducked(player) || player->client->animpriority > ANIMPRIORITY_WAVE)
        return;

    // Any number without a gesture of its own stands for the last.
    const auto number = static_cast<std::size_t>(parse_int(gi.argv(1)));
    // The unsigned type takes care of negative numbers as well: 2 picks taunt, while 9 and -1 both
    // end at index 4, which is point.
    const Gesture& gesture = GESTURES[std::min(number, std::size(GESTURES) - 1)];
    gi.cprintf(player, PRINTLEVEL_HIGH, "%s\n", gesture.name);
    start_animation(player, ANIMPRIORITY_WAVE, gesture.animation);
}

void Cmd_Hud(GameEntity* player)
{
    HudMode& mode = player->client->pers.hudmode;
    // Without an argument the mode moves on by one, and past HUDMODE_MINIMAL it starts over at
    // HUDMODE_AMMOPANEL. A negative argument becomes a huge unsigned number and so ends there too.
    const auto wanted =
        gi.argc() > 1 ? static_cast<unsigned>(parse_int(gi.argv(1))) : static_cast<unsigned>(mode) + 1;
    mode = wanted <= HUDMODE_MINIMAL ? static_cast<HudMode>(wanted) : HUDMODE_AMMOPANEL;
}

void broadcast_class_factors(GameEntity* player)
{
    // bprintf reaches all players on the server, not just the one who gave the command.
    gi.bprintf(PRINTLEVEL_MEDIUM, "Power: %f\n", player->client->powerfactor);
    gi.bprintf(PRINTLEVEL_MEDIUM, "Resistance: %f\n", player->client->resistfactor);
    gi.bprintf(PRINTLEVEL_MEDIUM, "Speed: %f\n", player->client->speedfactor);
}

void fire_grapple(GameEntity* player)
{
    CTFGrappleFire(player, {}, GRAPPLE_DAMAGE, 0);
}

// The template parameter fixes the extra argument at compile time, so that each instance fits the
// one-argument pointer in Command. The two item selectors below work the same way.
template <ChatKind KIND>
void say(GameEntity* player)
{
    Cmd_Say_f(player, KIND);
}

template <std::uint32_t KINDS>
void select_next(GameEntity* player)
{
    SelectNextItem(player, KINDS);
}

template <std::uint32_t KINDS>
void select_previous(GameEntity* player)
{
    SelectPrevItem(player, KINDS);
}

// Who may give a command, and when. All but the first are void during an intermission.
enum Access {
    ALWAYS,
    ANYONE,
    IN_PLAY, // neither a spectator nor waiting to join
    CHEAT,
    WITH_GRAPPLE,
};

struct Command {
    const char* name;
    Access access;
    void (*run)(GameEntity* player);
};

// Searched from the top, so the first match wins. Two names may share a function, as grapple and
// hook do.
constexpr Command COMMANDS[] = {
    {"players", ALWAYS, Cmd_Players_f},
    {"say", ALWAYS, say<CHAT_TO_ALL>},
    {"say_team", ALWAYS, say<CHAT_TO_TEAM>},
    {"score", ALWAYS, Cmd_Score_f},
    {"help", ALWAYS, Cmd_Help_f},
    {"use", IN_PLAY, Cmd_Use_f},
    {"drop", IN_PLAY, Cmd_Drop_f},
    {"give", CHEAT, Cmd_Give_f},
    {"god", CHEAT, Cmd_God_f},
    {"notarget", CHEAT, Cmd_Notarget_f},
    {"noclip", CHEAT, Cmd_Noclip_f},
    {"inven", ANYONE, Cmd_Inven_f},
    {"invnext", ANYONE, select_next<ANY_ITEM>},
    {"invprev", ANYONE, select_previous<ANY_ITEM>},
    {"invnextw", ANYONE, select_next<ITEMFLAG_WEAPON>},
    {"invprevw", ANYONE, select_previous<ITEMFLAG_WEAPON>},
    {"invnextp", ANYONE, select_next<ITEMFLAG_POWERUP>},
    {"invprevp", ANYONE, select_previous<ITEMFLAG_POWERUP>},
    {"invuse", ANYONE, Cmd_InvUse_f},
    {"invdrop", IN_PLAY, Cmd_InvDrop_f},
    {"weaplast", IN_PLAY, Cmd_WeapLast_f},
    {"weapprev", IN_PLAY, Cmd_WeapPrev_f},
    {"weapnext", IN_PLAY, Cmd_WeapNext_f},
    {"kill", IN_PLAY, Cmd_Kill_f},
    {"putaway", ANYONE, Cmd_PutAway_f},
    {"wave", ANYONE, Cmd_Wave_f},
    {"playerlist", ANYONE, Cmd_PlayerList_f},
    {"chasecam", ANYONE, Cmd_Chasecam_Toggle},
    {"cycle", IN_PLAY, Cmd_Cycle_f},
    {"team", ANYONE, CTFTeam_f},
    {"id", ANYONE, CTFID_f},
    {"myclass", ANYONE, Cmd_ShowClass},
    {"infoclass", ANYONE, Cmd_InfoClass},
    {"hud", ANYONE, Cmd_Hud},
    {"bindkeys", ANYONE, Cmd_BindKeys},
    {"grapple", WITH_GRAPPLE, fire_grapple},
    {"hook", WITH_GRAPPLE, fire_grapple},
    {"ungrapple", WITH_GRAPPLE, CTFPlayerResetGrapple},
    {"unhook", WITH_GRAPPLE, CTFPlayerResetGrapple},
    {"cam_maxdistance", ANYONE, Cmd_CamMaxDistance},
    {"kadrel", ANYONE, broadcast_class_factors},
};

// Kept outside the table, so that find_command gets to it only when nothing matched. Being ANYONE
// and not ALWAYS, it is void during an intermission, while say still works then.
constexpr Command PLAIN_CHAT{"", ANYONE, say<CHAT_WHOLE_LINE>};

const Command& find_command(const char* word)
{
    for (const Command& command : COMMANDS) {
        if (same_name(word, command.name))
            return command;
    }
    return PLAIN_CHAT;
}

bool check_cheats_allowed(GameEntity* player)
{
    if (single_player() || sv_cheats)
        return true;
    gi.cprintf(player, PRINTLEVEL_HIGH,
               "You must run the server with '+set cheats 1' to enable this command.\n");
    return false;
}

// An offhandgrapple above 1 hands it out in every kind of game.
bool has_grapple(const GameEntity* player)
{
    // With offhandgrapple at 1 the grapple exists in deathmatch only, with 2 in the other kinds of
    // game too. A dead player or one in noclip has none.
    return offhandgrapple && (deathmatch || offhandgrapple.value() > 1) && player->health > 0 &&
           player->movetype != MOVE_NOCLIP;
}

// Ask this only for a command that is about to run, since a refused cheat prints its message from
// in here. During an intermission the refusal is silent, because the first test returns before the
// switch.
bool check_access(GameEntity* player, Access access)
{
    if (level.intermission_start != 0)
        return access == ALWAYS;
    switch (access) {
    case IN_PLAY:
        return !is_onlooker(player);
    case CHEAT:
        return check_cheats_allowed(player);
    case WITH_GRAPPLE:
        return has_grapple(player);
    default:
        return true;
    }
}

} // namespace

void ClientCommand(GameEntity* player)
{
    // A client is connected before its entity is in use, and what it sends in between is dropped.
    if (!is_player(player) || !player->inuse)
        return;
    if (const Command& command = find_command(gi.argv(0)); check_access(player, command.access))
        command.run(player);
}
