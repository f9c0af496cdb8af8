/*
 * Rebuilds the outward state of a player's entity from its client record, the level's clock and
 * the console variables. G_SetClientEffects wipes the effect and render bits and then adds back
 * those that still hold, so its helpers only ever add to them and an effect ends by not being
 * added again. The flag that hides a cloaked player is not wiped and has to be cleared by hand.
 */
#include "game/player/appearance.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/armor.h"
#include "game/items/table.h"
#include "game/player/animation.h"
#include "game/player/blend.h"
#include "game/player/ctf/flags.h"
#include "game/player/flashlight.h"
#include "game/player/view.h"

namespace {

constexpr float MODEL_LEAN = 4;      // times the roll that the console variables give
constexpr float AUDIBLE_SPEED = 225; // units a second; slower steps are silent
constexpr int SHELL_PULSE_BIT = 8;   // of the frame number
constexpr int HELP_BEEPS = 3;
constexpr int HELP_BEEP_PERIOD = 64; // frames

float SV_CalcRoll(Vec3 right, Vec3 velocity)
{
    const float side = DotProduct(velocity, right);
    // With a roll speed of 200 and a roll angle of 2, a sidestep of 100 gives 1 degree and one of
    // 200 or more gives 2. A roll speed of 0 never reaches the division.
    const float roll = std::abs(side) < sv_rollspeed.value()
                           ? std::abs(side) * sv_rollangle.value() / sv_rollspeed.value()
                           : sv_rollangle.value();
    return side < 0 ? -roll : roll;
}

void add_shell(GameEntity* player, std::uint32_t colours)
{
    player->s.effects |= EFFECT_SHELL;
    player->s.renderfx |= colours;
}

void show_power_armor(GameEntity* player)
{
    const PowerArmorKind kind = PowerArmorType(player);
    if (kind == POWERARMOR_SCREEN)
        player->s.effects |= EFFECT_POWER_SCREEN;
    else if (kind == POWERARMOR_SHIELD)
        add_shell(player, RENDER_SHELL_GREEN);
}

// A cloaked player shimmers while it moves and is gone while it keeps still.
void show_cloak(GameEntity* player)
{
    const bool cloaked = still_running(player->client->cloakend);
    if (cloaked)
        player->s.effects |= EFFECT_CLOAKED;

    // A player moving by MOVE_NOCLIP keeps the flag as it was, so one hidden for another reason is
    // not revealed here.
    if (cloaked && shows_idle_frame(player))
        player->svflags |= SVFLAG_NOCLIENT;
    else if (player->movetype != MOVE_NOCLIP)
        player->svflags &= ~SVFLAG_NOCLIENT;
}

void beep_for_new_help(GameEntity* player)
{
    ClientPersistent& pers = player->client->pers;
    if (pers.helpstamp != game.help_changes) {
        pers.helpstamp = game.help_changes;
        pers.helpbeeps = 1;
    }
    // Counts from 1 to 3, one beep on each frame number divisible by 64, and rests at 4 until the
    // help changes again.
    if (pers.helpbeeps >= 1 && pers.helpbeeps <= HELP_BEEPS && level.frame_number % HELP_BEEP_PERIOD == 0) {
        ++pers.helpbeeps;
        play_sound(player, CHANNEL_VOICE, "misc/pc_up.wav", ATTENUATION_STATIC);
    }
}

int looping_sound(const GameEntity* player)
{
    if (player->water_depth != DEPTH_DRY && (player->water_contents & (CONTENT_LAVA | CONTENT_SLIME)))
        return gi.soundindex("player/fry.wav");

    const ItemDef* weapon = player->client->pers.weapon;
    if (weapon == item_def(ITEMID_RAILGUN))
        return gi.soundindex("weapons/rg_hum.wav");
    if (weapon == item_def(ITEMID_BFG))
        return gi.soundindex("weapons/bfg_hum.wav");
    return player->client->weaponhum;
}

} // namespace

void turn_model(GameEntity* player, const Axes& aim)
{
    const Vec3 angles = player->client->aimangles;
    // Brings the pitch to the range around 0 before the division: 350 becomes -10 and then about
    // -3.3, where a plain third would tilt the model by 117.
    const float pitch = angles[PITCH] > 180 ? angles[PITCH] - 360 : angles[PITCH];
    player->s.angles = {pitch / 3, angles[YAW], SV_CalcRoll(aim.right, player->velocity) * MODEL_LEAN};
}

void G_SetClientEvent(GameEntity* player, const Bob& bob)
{
    if (player->s.event != EVENT_NONE || !footsteps || (player->flags & ENTFLAG_FROZEN))
        return;
    // A step falls where the phase passes a whole number: with bobcycle at 3, a phase of 3.9 and a
    // move of 0.2 give 4, and the foot lands.
    const bool foot_lands = truncated(player->client->bobphase + bob.bobmove) != bob.bobcycle;
    if (player->groundentity && bob.xyspeed > AUDIBLE_SPEED && foot_lands)
        player->s.event = EVENT_FOOTSTEP;
}

void G_SetClientEffects(GameEntity* player)
{
    player->s.effects = 0;
    player->s.renderfx = RENDER_INFRARED;
    if (player->health <= 0 || level.intermission_start != 0)
        return;

    CTFEffects(player);
    nightmareEffects(player);
    if (player->armor_flash_until > level.level_time)
        show_power_armor(player);
    if (player->flags & (ENTFLAG_FROZEN | ENTFLAG_GODMODE))
        add_shell(player, RENDER_SHELL_WHITE);
    show_cloak(player);

    const ClientRecord* client = player->client;
    // The bit is set for eight frames and clear for the next eight, as on 8 to 15 and off 16 to
    // 23, so both effects blink together.
    if (level.frame_number & SHELL_PULSE_BIT) {
        if (powerup_shows(client->quadend))
            player->s.effects |= EFFECT_QUAD;
        if (powerup_shows(client->invulend))
            player->s.effects |= EFFECT_INVULNERABLE;
    }
    if (still_running(client->paindaemonend))
        player->s.effects |= EFFECT_PAIN_DAEMON;
}

void G_SetClientSound(GameEntity* player)
{
    beep_for_new_help(player);
    player->s.sound = looping_sound(player);
}
