// A slot is connected from ClientConnect on, but its entity is only in use from ClientBegin on. Every new
// map takes the entity away again, until the client has loaded it and begins once more.
#include "game/player/connection.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/info_string.h"
#include "game/core/ip_filter.h"
#include "game/core/messages.h"
#include "game/items/projectiles/impact.h"
#include "game/player/attachments.h"
#include "game/player/chase.h"
#include "game/player/classes/class_table.h"
#include "game/player/client_data.h"
#include "game/player/ctf/teams.h"
#include "game/player/frame.h"
#include "game/player/intermission.h"
#include "game/player/respawn.h"
#include "game/player/roles.h"
#include "game/player/view.h"

#include <algorithm>

namespace {

constexpr int WIDEST_FOV = 160; // degrees

ClientRecord* bind_record(GameEntity* player)
{
    return player->client = &game.client_records[slot_of(player) - 1];
}

int skin_config_string(const GameEntity* player)
{
    return CONFIG_PLAYER_SKINS + slot_of(player) - 1;
}

void start_record(ClientRecord* client)
{
    // An automatic save holds no players' entities, only what they came into the level with.
    const bool carries_on = game.autosave && client->pers.weapon;
    if (!carries_on) {
        client->resp.hasjoined = false;
        client->resp.classindex = 0;
    }
    client->resp.teamnum = TEAM_UNSET;
    client->resp.keybindcount = 0;
    InitClientResp(client);

    if (!carries_on) {
        InitClientPersistant(client);
        ClassInitPersistant(client, client->resp.classindex);
    }
}

void publish_skin(GameEntity* player)
{
    const ClientRecord* client = player->client;
    const char* skin = ClassSkin(Info_ValueForKey(client->pers.userinfo, "skin"), client->resp.classindex);
    if (ctf)
        CTFAssignSkin(player, skin);
    else
        gi.configstring(skin_config_string(player), va("%s\\%s", client->pers.playername, skin));
}

void enter_level(GameEntity* player)
{
    ClientRecord* client = player->client;
    G_InitEdict(player);
    player->classname = "player";

    // The role that the player was admitted to outlasts the level's bookkeeping.
    const Bool32 is_spectator = client->resp.isspectator;
    InitClientResp(client);
    client->resp.isspectator = is_spectator;
    place_player(player);
}

void announce_entry(const GameEntity* player)
{
    gi.bprintf(PRINTLEVEL_HIGH, "%s entered the game\n", player->client->pers.playername);
}

void ClientBeginDeathmatch(GameEntity* player)
{
    // A client that connects anew may get its old slot without ever having left it.
    if (player->inuse)
        release_attachments(player);
    enter_level(player);

    if (level.intermission_start != 0)
        MoveClientToIntermission(player);
    else
        show_player_flash(player, FLASH_LOGIN);
    announce_entry(player);
    ClientEndServerFrame(player);
}

// Missiles, fires and monsters may still refer to the slot, and the next player inherits its fields.
void vacate_slot(GameEntity* player)
{
    gi.unlinkentity(player);
    player->inuse = false;
    player->classname = "disconnected";
    player->solid = SOLIDITY_NONE;
    player->s.modelindex = 0;
    player->s.effects = 0;
    player->s.sound = 0;
    player->flags = 0;
    player->takes_damage = TAKEDMG_NO;
    player->burn_flags = 0;
    player->burn_until = 0;
    player->client->chasedplayer = nullptr;
}

} // namespace

Bool32 ClientConnect(GameEntity* player, char* userinfo)
{
    const char* refusal =
        SV_FilterPacket(Info_ValueForKey(userinfo, "ip")) ? "Banned." : refusal_at_door(userinfo);
    if (refusal) {
        Info_SetValueForKey(userinfo, "rejmsg", refusal);
        return false;
    }

    ClientRecord* client = bind_record(player);
    if (!player->inuse)
        start_record(client);
    client->resp.isspectator = asks_to_spectate(userinfo);
    ClientUserinfoChanged(player, userinfo);

    if (game.maxclients > 1)
        gi.dprintf("%s connected.\n", client->pers.playername);
    player->svflags = 0;
    client->pers.isconnected = true;
    return true;
}

void ClientBegin(GameEntity* player)
{
    // A level that was read back has marked every record as gone, and this client is back. Marked first, so
    // that the copy which a coop player is rebuilt from says so too.
    ClientRecord* client = bind_record(player);
    client->pers.isconnected = true;
    if (deathmatch) {
        ClientBeginDeathmatch(player);
        return;
    }

    // An entity in use came out of a saved game, whose client starts with its own angles at zero.
    if (player->inuse)
        client->ps.pmove.delta_angles = pack_angles(client->ps.viewangles);
    else
        enter_level(player);

    if (level.intermission_start != 0) {
        MoveClientToIntermission(player);
    } else if (game.maxclients > 1) {
        show_player_flash(player, FLASH_LOGIN);
        announce_entry(player);
    }
    ClientEndServerFrame(player);
}

void ClientUserinfoChanged(GameEntity* player, char* userinfo)
{
    if (!Info_Validate(userinfo))
        copy_text({userinfo, MAX_INFO_STRING}, "\\name\\badinfo\\skin\\male/grunt");

    ClientRecord* client = bind_record(player);
    ClientPersistent& pers = client->pers;
    copy_text(pers.userinfo, userinfo);
    copy_text(pers.playername, Info_ValueForKey(userinfo, "name"));
    blank_line_breaks(pers.playername); // it goes into every message about the player
    pers.wantspectator = asks_to_spectate(userinfo);
    publish_skin(player);
    client->ps.fov = chosen_fov(client);

    if (const std::string_view hand = Info_ValueForKey(pers.userinfo, "hand"); !hand.empty())
        pers.handedness = static_cast<Handedness>(parse_int(hand));
}

void ClientDisconnect(GameEntity* player)
{
    if (!player->client)
        return;
    gi.bprintf(PRINTLEVEL_HIGH, "%s disconnected\n", player->client->pers.playername);

    // The inventory of a client that has not begun is still that of the last map.
    if (player->inuse)
        release_attachments(player);
    show_player_flash(player, FLASH_LOGOUT);
    disown_projectiles(player);
    vacate_slot(player);
    update_chasers(player);

    player->client->pers.isconnected = false;
    gi.configstring(skin_config_string(player), "");
}

float chosen_fov(const ClientRecord* client)
{
    const int fov = parse_int(Info_ValueForKey(client->pers.userinfo, "fov"));
    if (fov < 1 || (deathmatch && dmflag(DMFLAG_FIXED_FOV)))
        return DEFAULT_FOV;
    return static_cast<float>(std::min(fov, WIDEST_FOV));
}
