#include "game/player/attachments.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/ice.h"
#include "game/items/projectiles/tracker.h"
#include "game/player/camera.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/grapple.h"
#include "game/player/ctf/teams.h"
#include "game/player/ctf/techs.h"
#include "game/player/flashlight.h"
#include "game/player/menu.h"
#include "game/world/turret.h"

#include <algorithm>

namespace {

void lose_hook(ClientRecord* client)
{
    client->grapple = nullptr;
    client->grapplestate = GRAPPLE_FLYING;
    client->grapplereleasetime = level.level_time;
    if (!client->turretstate && !client->guidedmissile && !client->chasecamon)
        client->ps.pmove.pm_flags &= ~PMFLAG_NOPREDICT;
}

// The entity is already being freed, so nothing here may free it again.
void detach(GameEntity* player, const GameEntity* ent)
{
    ClientRecord* client = player->client;
    if (ent == client->iceblock) {
        client->iceblock = nullptr;
        client->burstcount = 1; // as when the block breaks in the hand
    } else if (ent == client->grapple) {
        lose_hook(client);
    } else if (ent == client->guidedmissile) {
        RemoveGuided(player);
    } else if (ent == client->flashlight) {
        client->flashlight = nullptr;
        client->flashlightmode = 0;
    } else if (ent == client->turret) {
        release_turret(player);
        client->turret = nullptr;
    } else if (ent == client->chasecament) {
        client->chasecament = nullptr;
        ChasecamRemove(player);
    } else if (ent == client->chasecambody) {
        forget_body_double(client);
    }
}

void forget_entities(ClientRecord* client)
{
    client->chasedplayer = client->guidedmissile = client->chasecament = client->chasecambody = nullptr;
    client->iceblock = client->flashlight = client->turret = client->grapple = nullptr;
    client->chasecamon = false;
    client->turretstate = TURRET_NONE;
}

bool is_ordinary_entity(const GameEntity* ent)
{
    return exists(ent) && slot_of(ent) >= reserved_slots(game.maxclients);
}

bool is_body_double(const GameEntity* ent)
{
    return is_ordinary_entity(ent) && is_class(ent, "noclass") && !ent->owner && !ent->think;
}

// Whether the player's record and the level tell the same story.
bool holds_only_its_own(const GameEntity* player)
{
    const ClientRecord* client = player->client;
    const auto held = {client->guidedmissile, client->chasecament, client->iceblock,
                       client->flashlight,    client->turret,      client->grapple};
    for (const GameEntity* ent : held) {
        if (ent && (!is_ordinary_entity(ent) || ent->owner != player || std::ranges::count(held, ent) > 1))
            return false;
    }
    return (!client->chasecambody || is_body_double(client->chasecambody)) &&
           (!client->chasedplayer || is_player(client->chasedplayer)) &&
           (!client->chasecamon || client->chasecament) && (!client->turretstate || client->turret);
}

int count_holders(const GameEntity* ent, GameEntity* ClientRecord::*hold)
{
    int holders = 0;
    for (const GameEntity* player : active_players())
        holders += player->client->*hold == ent;
    return holders;
}

bool is_left_behind(const GameEntity* ent)
{
    if (is_class(ent, "chasecam"))
        return count_holders(ent, &ClientRecord::chasecament) == 0;
    if (is_class(ent, "flashlight"))
        return count_holders(ent, &ClientRecord::flashlight) == 0;
    if (is_grapple_hook(ent))
        return count_holders(ent, &ClientRecord::grapple) == 0;
    return is_body_double(ent) && ent->s.modelindex == MODELINDEX_PLAYER &&
           count_holders(ent, &ClientRecord::chasecambody) == 0;
}

// A spectator, or an observer who has yet to join a team or a class: those are parked as they spawn.
bool has_onlooker_role(const GameEntity* player)
{
    const ClientRespawn& resp = player->client->resp;
    if (resp.isspectator)
        return true;
    if (ctf)
        return !side_of(player);
    return enableclass && !resp.hasjoined;
}

// Standing, lying dead or burst, or hidden at the intermission, a body may carry what exists once, for a
// corpse that gains health takes pickups. What the class of an onlooker, parked alive, not solid and moving
// through walls, would start with was never in the game. Hidden at the intermission, one who cheats its way
// through walls looks parked too; only the role tells them apart then, and no role changes until the next
// map. At other times a role may change before the body is parked anew.
bool is_in_the_game(const GameEntity* player)
{
    if (player->solid != SOLIDITY_NONE || player->movetype != MOVE_NOCLIP ||
        player->dead_state != DEADSTATE_ALIVE)
        return true;
    return level.intermission_start != 0 && !has_onlooker_role(player);
}

} // namespace

void detach_from_players(const GameEntity* ent)
{
    for (GameEntity* player : active_players())
        detach(player, ent);
}

void release_remote_views(GameEntity* player)
{
    if (GameEntity* missile = player->client->guidedmissile) {
        GuidedRocket_Think(missile);
        RemoveGuided(player);
    }
    ChasecamRemove(player);
    release_body_double(player);
}

void release_held_entities(GameEntity* player)
{
    release_turret(player);
    RemoveAttackingPainDaemons(player);
    ThrowIce(player);
    release_remote_views(player);
    nightmarePlayerResetFlashlight(player);
    CTFPlayerResetGrapple(player);
}

void release_attachments(GameEntity* player)
{
    PMenu_Close(player);
    release_held_entities(player);

    if (is_in_the_game(player)) {
        CTFDeadDropFlag(player);
        CTFDeadDropTech(player);
    }
}

void forget_attachments()
{
    for (GameEntity* player : active_players()) {
        PMenu_Close(player);
        forget_entities(player->client);
    }
}

void match_attachments()
{
    for (const GameEntity& player : std::span(g_edicts + 1, game.maxclients)) {
        if (!player.inuse || !holds_only_its_own(&player))
            forget_entities(player.client);
    }
    for (GameEntity* ent : all_entities()) {
        if (is_left_behind(ent))
            G_FreeEdict(ent);
    }
}

void RemoveAttackingPainDaemons(GameEntity* player)
{
    for (GameEntity* daemon : entities_of_class(PAIN_DAEMON_CLASS)) {
        if (daemon->enemy == player)
            G_FreeEdict(daemon);
    }
    player->client->paindaemonend = 0;
}
