/*
 * Gives a player a new life: settles its role and team, picks a spot, renews the client record and
 * the entity, and then lets it play or parks it as an onlooker. respawn and spectator_respawn both
 * go through PutClientInServer to place_player, whose order matters. Renewing the record wipes all
 * but pers and resp, so the position, the weapon, the hold on arrival and respawnstamp are written
 * after it.
 */
#include "game/player/respawn.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/items/projectiles/impact.h"
#include "game/items/weapons/switching.h"
#include "game/player/attachments.h"
#include "game/player/body_queue.h"
#include "game/player/camera.h"
#include "game/player/classes/class_menus.h"
#include "game/player/classes/class_table.h"
#include "game/player/client_data.h"
#include "game/player/connection.h"
#include "game/player/ctf/join_menu.h"
#include "game/player/ctf/teams.h"
#include "game/player/death.h"
#include "game/player/roles.h"
#include "game/player/spawn_spots.h"
#include "game/player/view.h"
#include "game/player/world_effects.h"

#include <algorithm>

namespace {

// 14 units make 112 ms.
constexpr std::uint8_t ARRIVAL_HOLD = 14; // in units of 8 ms

// The flames sit 18 units below the eyes.
constexpr std::uint32_t PLAYER_BURN_FLAGS =
    FIREFLAG_BURNABLE | FIREFLAG_ADD_VIEWHEIGHT | FIREFLAG_HEIGHT_NEGATIVE | 18;

// Pain is shown at the end of the frame, once for all its blows.
void player_pain(GameEntity*, GameEntity*, float, int) {}

// A refused wish leaves the old role in place, so the result of grant_wanted_role is not needed
// here. In CTF a player who already has a team keeps it.
void settle_role(GameEntity* player)
{
    grant_wanted_role(player);
    if (!ctf)
        return;

    ClientRespawn& resp = player->client->resp;
    if (resp.isspectator)
        resp.teamnum = TEAM_NONE;
    else if (resp.teamnum <= TEAM_NONE)
        CTFAssignTeam(player->client);
}

void start_with_class(GameEntity* player, int class_index)
{
    // The user info is set aside before the reset and applied again after it, so the client's own
    // settings outlast the old life.
    ClientPersistent old = player->client->pers;
    InitClientPersistant(player->client);
    ClientUserinfoChanged(player, old.userinfo);
    ClassInitPersistant(player->client, class_index);
}

// A coop player starts over with what it entered the level with, but keeps its score.
void start_with_coop_copy(GameEntity* player)
{
    ClientRecord* client = player->client;
    ClientPersistent old = client->pers;
    client->resp.coopkept.helpstamp = old.helpstamp;
    client->resp.coopkept.helpbeeps = old.helpbeeps;
    client->pers = client->resp.coopkept;
    // The copy's user info dates from the start of the level, so the current one is applied over
    // it.
    ClientUserinfoChanged(player, old.userinfo);
    // A player who entered with 5 and now has 8 goes on with 8.
    client->pers.keptscore = std::max(client->pers.keptscore, client->resp.fragscore);
}

// Role, team and score go back to their defaults.
void keep_only_class_choice(ClientRespawn& resp)
{
    const ClientRespawn old = resp;
    resp = {};
    resp.classindex = old.classindex;
    resp.hasjoined = old.hasjoined;
    resp.keybindcount = old.keybindcount;
}

void renew_record(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (deathmatch)
        start_with_class(player, client->resp.classindex);
    else if (coop)
        start_with_coop_copy(player);
    else
        keep_only_class_choice(client->resp);

    // A record without health cannot start a life, so it is set up afresh with class 0.
    if (client->pers.kepthealth < 1)
        start_with_class(player, 0);

    // Everything outside pers and resp goes to zero here, such as timers, open displays and the
    // pointer to the chase camera. The settings below must follow this, or they would be lost.
    ClientRecord fresh{};
    fresh.pers = client->pers;
    fresh.resp = client->resp;
    *client = fresh;

    client->chasecammaxdist = DEFAULT_CAMERA_DISTANCE;
    client->ps.fov = chosen_fov(client);
    restore_first_person(client);
    SetClassAttributes(client, client->resp.classindex);
}

void renew_entity(GameEntity* player)
{
    player->flags &= ~(ENTFLAG_NO_KNOCKBACK | ENTFLAG_POWER_SHIELD | ENTFLAG_POWER_SCREEN);
    FetchClientEntData(player);

    player->inuse = true;
    player->classname = "player";
    player->model = "players/male/tris.md2";
    player->svflags &= ~(SVFLAG_NOCLIENT | SVFLAG_DEADMONSTER);
    player->owner = nullptr;
    player->cam_max_distance = DEFAULT_CAMERA_DISTANCE;

    player->movetype = MOVE_WALK;
    player->solid = SOLIDITY_BOX;
    player->clipmask = CLIPMASK_PLAYER;
    // The box is 32 units wide and 56 high, with its origin 24 above the feet; the eyes at 22 are
    // 10 below its top.
    player->mins = {-16, -16, -24};
    player->maxs = {16, 16, 32};
    player->eye_height = 22;
    player->mass = 200;
    player->velocity = {};
    player->groundentity = nullptr;
    player->water_depth = DEPTH_DRY;
    player->water_contents = 0;

    player->takes_damage = TAKEDMG_AIM;
    player->dead_state = DEADSTATE_ALIVE;
    player->gib_limit = PLAYER_GIB_LIMIT;
    player->air_until = level.level_time + BREATH_SECONDS;
    player->burn_flags = PLAYER_BURN_FLAGS;
    player->burn_until = 0;
    player->pain = saved<player_pain, NEEDS_CLIENT>;
    player->die = saved<player_die, NEEDS_CLIENT>;

    player->s.effects = 0;
    player->s.frame = 0;
    player->s.modelindex = MODELINDEX_PLAYER;
    player->s.modelindex2 = MODELINDEX_PLAYER; // the weapon that goes with the skin
    // Slot 1 gives 0, since clients are numbered from 0 while slots start after the world.
    player->s.skinnum = slot_of(player) - 1;
}

void move_to_spot(GameEntity* player, const SpawnPoint& spot)
{
    ClientRecord* client = player->client;
    // One unit up keeps the box out of the floor. Setting old_origin as well keeps the move from
    // being drawn as a glide from the old place.
    player->s.origin = player->s.old_origin = spot.origin + Vec3{0, 0, 1};
    player->s.angles = client->ps.viewangles = client->aimangles = {0, spot.angles[YAW], 0};
    client->ps.pmove.origin = pack_eighths(spot.origin);
    // The client's view is its own command angles plus this difference. If its last command had
    // yaw 30 and the spot faces 90, the difference is 60 and the view comes out at 90.
    client->ps.pmove.delta_angles = pack_angles(spot.angles - client->resp.lastcmdangles);
}

// True when the player is not to play yet, or not at all.
bool park_if_onlooker(GameEntity* player)
{
    // The order counts: spectators are parked first, then in CTF the answer of CTFStartClient
    // decides, and the class menu is reached only outside CTF.
    ClientRespawn& resp = player->client->resp;
    if (resp.isspectator) {
        park_player(player);
        return true;
    }
    if (ctf)
        return CTFStartClient(player);
    if (!enableclass || resp.hasjoined)
        return false;

    player->flags |= ENTFLAG_NOTARGET;
    resp.classindex = 0;
    park_player(player);
    ClassOpenJoinMenu(player);
    return true;
}

void start_playing(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (cam_force) {
        // renew_record cleared chasecament, so this has to come before the distance is set on it.
        ChasecamStart(player);
        client->chasecament->cam_distance = client->chasecammaxdist;
    }

    // Unlinked first, so that KillBox does not come upon the player itself while it clears the
    // spot.
    gi.unlinkentity(player);
    KillBox(player);
    gi.linkentity(player);

    client->newweapon = client->pers.weapon;
    ChangeWeapon(player);
    // invulend counts in frames, the setting in seconds: 3 seconds from frame 500 give 530 if a
    // second has 10 frames.
    if (start_666_time)
        client->invulend =
            static_cast<float>(level.frame_number) + start_666_time.value() * FRAMES_PER_SECOND;
}

void hold_still(ClientRecord* client)
{
    client->ps.pmove.pm_flags = PMFLAG_TELEPORTHOLD;
    client->ps.pmove.pm_time = ARRIVAL_HOLD;
}

} // namespace

void PutClientInServer(GameEntity* player)
{
    // This must come before the record is wiped, as pointers such as chasecament go with it.
    release_attachments(player);
    place_player(player);
}

void place_player(GameEntity* player)
{
    shake_off_projectiles(player);
    settle_role(player);
    const SpawnPoint spot = SelectSpawnPoint(player);
    renew_record(player);
    renew_entity(player);
    move_to_spot(player, spot);
    if (!park_if_onlooker(player))
        start_playing(player);
}

void park_player(GameEntity* player)
{
    player->movetype = MOVE_NOCLIP;
    player->solid = SOLIDITY_NONE;
    player->svflags |= SVFLAG_NOCLIENT;
    player->client->ps.gunindex = 0;
    gi.linkentity(player);
}

void respawn(GameEntity* player)
{
    if (single_player()) {
        gi.AddCommandString("menu_loadgame\n");
        return;
    }
    // An onlooker leaves no body. The copy has to be made now, before the entity is renewed for
    // the next life.
    if (player->movetype != MOVE_NOCLIP)
        CopyToBodyQue(player);
    PutClientInServer(player);
    show_arrival(player);
    player->client->respawnstamp = level.level_time;
}

void spectator_respawn(GameEntity* player)
{
    if (!grant_wanted_role(player))
        return;

    ClientRecord* client = player->client;
    client->pers.keptscore = 0;
    // place_player carries resp over in deathmatch, so the score has to be cleared by hand.
    client->resp.fragscore = 0;
    PutClientInServer(player);
    client->respawnstamp = level.level_time;

    if (client->resp.isspectator) {
        gi.bprintf(PRINTLEVEL_HIGH, "%s has moved to the sidelines\n", client->pers.playername);
        return;
    }
    show_player_flash(player, FLASH_LOGIN);
    hold_still(client);
    gi.bprintf(PRINTLEVEL_HIGH, "%s joined the game\n", client->pers.playername);
}

void show_arrival(GameEntity* player)
{
    player->s.event = EVENT_PLAYER_TELEPORT;
    hold_still(player->client);
}
