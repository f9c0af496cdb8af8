/*
 * Resets the two layers of a client's record and carries an entity's health, flags and coop score
 * over to its replacement. The pers layer outlasts InitClientResp, so SaveClientData copies into
 * it and FetchClientEntData reads it back. A fetch without an earlier save hands out whatever pers
 * then holds.
 */
#include "game/player/client_data.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/player/ctf/teams.h"
#include "game/player/scanner.h"

namespace {

constexpr std::uint32_t KEPT_FLAGS =
    ENTFLAG_GODMODE | ENTFLAG_NOTARGET | ENTFLAG_POWER_SHIELD | ENTFLAG_POWER_SCREEN;

} // namespace

void InitClientPersistant(ClientRecord* client)
{
    client->pers = {};
    client->pers.isconnected = true;
    ClearScanner(client);
}

void InitClientResp(ClientRecord* client)
{
    // Built apart, because the kept fields have to be read from the old resp before it is
    // overwritten. The rest, fragscore among them, starts afresh.
    ClientRespawn fresh{};
    fresh.coopkept = client->pers;
    fresh.joinframe = level.frame_number;
    fresh.teamnum = client->resp.teamnum;
    fresh.classindex = client->resp.classindex;
    fresh.hasjoined = client->resp.hasjoined;
    fresh.keybindcount = client->resp.keybindcount;
    client->resp = fresh;

    if (ctf && client->resp.teamnum <= TEAM_NONE)
        CTFAssignTeam(client);
}

void SaveClientData()
{
    for (const GameEntity* player : active_players()) {
        ClientPersistent& pers = player->client->pers;
        pers.kepthealth = player->health;
        pers.keptmaxhealth = player->max_health;
        pers.keptflags = player->flags & KEPT_FLAGS;
        if (coop)
            pers.keptscore = player->client->resp.fragscore;
    }
}

void FetchClientEntData(GameEntity* player)
{
    const ClientPersistent& pers = player->client->pers;
    player->health = pers.kepthealth;
    player->max_health = pers.keptmaxhealth;
    // Added to the entity's flags, so that those it already has stay set.
    player->flags |= pers.keptflags;
    if (coop)
        player->client->resp.fragscore = pers.keptscore;
}
