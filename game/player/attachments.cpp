#include "game/player/attachments.h"

#include "game/core/entities.h"
#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/ice.h"
#include "game/items/projectiles/tracker.h"
#include "game/player/camera.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/grapple.h"
#include "game/player/ctf/techs.h"
#include "game/player/flashlight.h"
#include "game/player/menu.h"
#include "game/world/turret.h"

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

    // What an onlooker's class would start with was never in the game.
    if (player->solid != SOLIDITY_NONE) {
        CTFDeadDropFlag(player);
        CTFDeadDropTech(player);
    }
}

void forget_attachments()
{
    for (GameEntity* player : active_players()) {
        PMenu_Close(player);

        ClientRecord* client = player->client;
        client->chasedplayer = client->guidedmissile = client->chasecament = client->chasecambody = nullptr;
        client->iceblock = client->flashlight = client->turret = client->grapple = nullptr;
        client->chasecamon = false;
        client->turretstate = TURRET_NONE;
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
