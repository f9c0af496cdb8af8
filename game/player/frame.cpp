// The steps at the end of a frame run in a fixed order: the world hurts the player, the view shows the
// frame's damage, and the blend goes by where the view has put the eye.
#include "game/player/frame.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/projectiles/ice.h"
#include "game/items/weapons/state_machine.h"
#include "game/player/animation.h"
#include "game/player/appearance.h"
#include "game/player/blend.h"
#include "game/player/camera.h"
#include "game/player/classes/class_menus.h"
#include "game/player/damage_feedback.h"
#include "game/player/hud.h"
#include "game/player/menu.h"
#include "game/player/respawn.h"
#include "game/player/scoreboard.h"
#include "game/player/trail.h"
#include "game/player/view.h"
#include "game/player/world_effects.h"
#include "game/world/turret.h"

namespace {

constexpr float ROLE_CHANGE_DELAY = 5; // seconds after a spawn
constexpr int FRAMES_BEFORE_BINDING = 5;

// Flying through walls counts as not playing, even for someone who is no spectator by role.
bool is_playing(const GameEntity* player)
{
    return !player->client->resp.isspectator && player->movetype != MOVE_NOCLIP;
}

// respawnstamp is also set at death, to one second ahead. A player who dies at 100 and stays dead
// has 101 there, and so changes role at 106 at the earliest.
bool role_change_is_due(const ClientRecord* client)
{
    return deathmatch && client->pers.wantspectator != client->resp.isspectator &&
           level.level_time - client->respawnstamp >= ROLE_CHANGE_DELAY;
}

// A set weaponthought costs the weapon one step: it is cleared here instead of calling
// Think_Weapon, so that the next frame steps it again.
void step_weapon(GameEntity* player)
{
    if (!player->client->weaponthought && is_playing(player) && !(player->flags & ENTFLAG_FROZEN))
        Think_Weapon(player);
    else
        player->client->weaponthought = false;
}

// Five calls raise the count from 0 to 5 and the sixth binds the keys. The count then rests at 6,
// past both tests, so the binding is not repeated.
void count_towards_key_binding(GameEntity* player)
{
    std::int32_t& count = player->client->resp.keybindcount;
    if (count < FRAMES_BEFORE_BINDING) {
        ++count;
    } else if (count == FRAMES_BEFORE_BINDING) {
        Cmd_BindKeys(player);
        count = FRAMES_BEFORE_BINDING + 1;
    }
}

// The delay must have fully passed. After that any button will do outside deathmatch, while
// deathmatch wants the attack button unless the server forces the respawn.
bool respawn_is_due(const ClientRecord* client)
{
    if (level.level_time <= client->respawnstamp)
        return false;
    if (!deathmatch)
        return client->pressedbuttons != 0;
    return (client->pressedbuttons & BUTTON_ATTACK) || dmflag(DMFLAG_FORCE_RESPAWN);
}

// Redraws the menu, the scoreboard or the scanner, once at most: every drawing of the scanner drains it.
void refresh_layout(GameEntity* player)
{
    ClientRecord* client = player->client;
    std::uint32_t& scanner = client->pers.scannerflags;
    // Live layouts are redrawn on even frames only, which halves the messages. A requested redraw
    // does not wait for an even frame.
    const bool is_live = scanner != 0 || (deathmatch && client->scoresopen);
    if (!(scanner & SCANNERFLAG_REDRAW) && !(is_live && level.frame_number % 2 == 0))
        return;

    if (client->menuopen)
        PMenu_Update(player);
    else
        DeathmatchScoreboardMessage(player, player->enemy);
    gi.unicast(player, false);
    // The request is itself a bit of the scanner flags. Left set, it would bring a redraw in every
    // frame.
    scanner &= ~SCANNERFLAG_REDRAW;
}

void set_status(GameEntity* player)
{
    if (is_playing(player))
        G_SetStats(player);
    else
        G_SetSpectatorStats(player);
    // Comes last because it copies this player's stats to those who watch it, and they must be
    // complete by then.
    G_CheckChaseStats(player);
}

} // namespace

void ClientBeginServerFrame(GameEntity* player)
{
    if (level.intermission_start != 0)
        return;

    ClientRecord* client = player->client;
    if (client->iceblock)
        IceThink(client->iceblock);
    // A change of role replaces the rest of the frame: no weapon step, trail or respawn follows
    // it.
    if (role_change_is_due(client)) {
        spectator_respawn(player);
        return;
    }
    step_weapon(player);

    if (player->dead_state == DEADSTATE_ALIVE) {
        if (autokeybinding && is_playing(player))
            count_towards_key_binding(player);
        extend_trail(player);
        // A living player's presses are dropped each frame. Those of a dead one are left until the
        // respawn, so that a press during the delay is not lost here.
        client->pressedbuttons = 0;
    } else if (respawn_is_due(client)) {
        respawn(player);
        client->pressedbuttons = 0;
    }
}

void ClientEndServerFrame(GameEntity* player)
{
    // Something may have pushed the player since its last command.
    ClientRecord* client = player->client;
    client->ps.pmove.origin = pack_eighths(player->s.origin);
    client->ps.pmove.velocity = pack_eighths(player->velocity);

    // The intermission needs neither blend nor view, so the screen is cleared, the field of view
    // reset and only the stats are filled in.
    if (level.intermission_start != 0) {
        client->ps.blend[BLEND_ALPHA] = 0;
        client->ps.fov = DEFAULT_FOV;
        G_SetStats(player);
        return;
    }

    // Worked out once, so the model, the damage kick and both offsets use the same aim.
    const Axes aim = AngleVectors(client->aimangles);
    P_WorldEffects(player);
    if (client->turretstate && client->turret)
        turret_client_check(client->turret);
    turn_model(player, aim);
    const Bob bob = advance_bob(player);

    // Falling damage comes before the feedback, so that a hard landing is shown in the frame in
    // which it happens.
    P_FallingDamage(player);
    P_DamageFeedback(player, aim);
    SV_CalcViewOffset(player, aim, bob);
    SV_CalcGunOffset(player, aim, bob);
    SV_CalcBlend(player);
    set_status(player);

    G_SetClientEvent(player, bob);
    G_SetClientEffects(player);
    G_SetClientSound(player);
    G_SetClientFrame(player, bob.xyspeed != 0);

    // Stored after the steps above, which until here can still compare with the values of the
    // frame before.
    client->prevvelocity = player->velocity;
    client->prevviewangles = client->ps.viewangles;
    // Kicks last for one frame: the view has used them by now, and leaving them would add them
    // again.
    client->viewkickangles = {};
    client->viewkickorigin = {};

    refresh_layout(player);
    if (client->chasecamon || client->guidedmissile)
        CheckChasecam_Viewent(player);
}
