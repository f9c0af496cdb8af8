/*
 * Decides whether a client may play or watch, by password and by the limit on spectators. A
 * connecting client has only its user info, which refusal_at_door judges. Later changes go through
 * take_role, which compares the wanted role with the one held and, on refusal, takes the wish back
 * on both server and client.
 */
#include "game/player/roles.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/info_string.h"
#include "game/core/messages.h"

namespace {

bool passes(const Cvar& secret, std::string_view userinfo, std::string_view key)
{
    // With no password set everybody passes; otherwise the text must match exactly.
    return !password_is_set(secret) || std::string_view(secret.text()) == Info_ValueForKey(userinfo, key);
}

bool may_play(std::string_view userinfo)
{
    return passes(password, userinfo, "password");
}

bool may_watch(std::string_view userinfo)
{
    // The spectator key carries both the wish and the password: "0" or nothing means playing, and
    // another value is what gets compared here.
    return passes(spectator_password, userinfo, "spectator");
}

bool sidelines_are_full()
{
    int count = 0;
    for (const GameEntity* player : active_players())
        count += player->client->pers.wantspectator != 0;
    return static_cast<float>(count) >= maxspectators.value();
}

// Changes the wish here and on the client, whose next user info would otherwise bring the old one back.
void overrule_wish(GameEntity* player, bool spectator)
{
    ClientPersistent& pers = player->client->pers;
    pers.wantspectator = spectator;
    Info_SetValueForKey(pers.userinfo, "spectator", spectator ? "1" : "0");
    stuffcmd(player, spectator ? "spectator 1\n" : "spectator 0\n");
}

const char* refusal_of_change(std::string_view userinfo, bool to_spectator)
{
    if (!to_spectator)
        return may_play(userinfo) ? nullptr : "Password incorrect.\n";
    if (!may_watch(userinfo))
        return "Spectator password incorrect.\n";
    return sidelines_are_full() ? "Server spectator limit is full." : nullptr;
}

bool take_role(GameEntity* player, bool spectator)
{
    ClientRecord* client = player->client;
    // Nothing is checked while the role stays the same, so a later change of password or limit
    // puts nobody out.
    if (spectator == (client->resp.isspectator != 0))
        return true;

    if (const char* refusal = refusal_of_change(client->pers.userinfo, spectator)) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "%s", refusal);
        // The two roles differ at this point, so !spectator is the one that the player still has.
        overrule_wish(player, !spectator);
        return false;
    }
    client->resp.isspectator = spectator;
    return true;
}

} // namespace

bool asks_to_spectate(std::string_view userinfo)
{
    const std::string_view value = Info_ValueForKey(userinfo, "spectator");
    return deathmatch && !value.empty() && value != "0";
}

// The second test finds players whom park_player set aside while isspectator is still 0, as before
// a class is chosen.
bool is_onlooker(const GameEntity* player)
{
    // A player who cheats its way through walls stays solid.
    return player->client->resp.isspectator ||
           (player->movetype == MOVE_NOCLIP && player->solid == SOLIDITY_NONE);
}

const char* refusal_at_door(std::string_view userinfo)
{
    if (!asks_to_spectate(userinfo))
        return may_play(userinfo) ? nullptr : "Password required or incorrect.";
    if (!may_watch(userinfo))
        return "Spectator password required or incorrect.";
    return sidelines_are_full() ? "Server spectator limit is full." : nullptr;
}

bool grant_wanted_role(GameEntity* player)
{
    return take_role(player, player->client->pers.wantspectator);
}

bool admit_as_player(GameEntity* player)
{
    if (!take_role(player, false))
        return false;
    // A wish left standing would take the player back to the sidelines the next time
    // grant_wanted_role runs.
    if (player->client->pers.wantspectator)
        overrule_wish(player, false);
    return true;
}
