/*
 * Holds the steps from which fire functions are put together: scaling damage, kicking the view,
 * reporting a shot and animating the player's model. A typical fire function takes its muzzle
 * here, launches its projectile and ends with finish_shot. The quad and silencer state is global
 * and belongs to the player whose weapon is being stepped, so these helpers give the right answer
 * only during that step.
 */
#include "game/items/weapons/firing.h"

#include "game/core/cvars.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/noise.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/player/animation.h"

int is_quad;
std::uint8_t is_silenced;

namespace {

constexpr float SHAKE_DISTANCE = 0.35F; // units
constexpr float SHAKE_ANGLE = 0.7F;     // degrees
constexpr float SILENCED_VOLUME = 0.2F;

constexpr PlayerAnimation ATTACK{45, 53};
constexpr PlayerAnimation DUCKED_ATTACK{159, 168};

} // namespace

int with_quad(int points)
{
    return is_quad ? points * QUAD_FACTOR : points;
}

BulletShot with_quad(BulletShot shot)
{
    shot.damage = with_quad(shot.damage);
    // A bullet also pushes four times as hard, while its spread stays the same.
    shot.kick = with_quad(shot.kick);
    return shot;
}

GrenadeShot with_quad(GrenadeShot shot)
{
    shot.damage = with_quad(shot.damage);
    return shot;
}

int in_this_mode(Strength strength)
{
    return deathmatch ? strength.in_deathmatch : strength.campaign;
}

bool flip_burst(GameEntity* player)
{
    // Any value but 0 counts as set: from 0 it goes to 1 and returns false, from 1 or more it goes
    // to 0 and returns true.
    const bool was_set = player->client->burstcount != 0;
    player->client->burstcount = !was_set;
    return was_set;
}

Muzzle recoiling_muzzle(GameEntity* player, Vec3 offset, Recoil recoil, Vec3 deflection)
{
    // Taken before the new kick is written, so the recoil of this shot does not turn the shot
    // itself.
    const Muzzle muzzle = muzzle_at(player, offset, deflection);
    player->client->viewkickorigin = muzzle.forward * -recoil.back;
    // Negative pitch looks up. Yaw and roll keep what they had.
    player->client->viewkickangles[PITCH] = -recoil.rise;
    return muzzle;
}

void shake_view(GameEntity* player)
{
    player->client->viewkickorigin = random_signed_vector() * SHAKE_DISTANCE;
    player->client->viewkickangles = random_signed_vector() * SHAKE_ANGLE;
}

void shake_view(GameEntity* player, float pitch)
{
    player->client->viewkickorigin = random_signed_vector() * SHAKE_DISTANCE;
    player->client->viewkickangles = {pitch, random_signed() * SHAKE_ANGLE, random_signed() * SHAKE_ANGLE};
}

float shot_volume(const GameEntity* player)
{
    return player->client->silencedshots > 0 ? SILENCED_VOLUME : 1;
}

void play_shot_sound(GameEntity* player, int channel, const char* name)
{
    play_sound(player, channel, name, ATTENUATION_NORMAL, shot_volume(player));
}

void report_shot(GameEntity* player, const Muzzle& muzzle, int flash)
{
    // NO_FLASH is -1, which has all its bits set, so it must be caught before the silencer bit is
    // added. The noise below is made in either case.
    if (flash != NO_FLASH)
        show_player_flash(player, flash | is_silenced);
    PlayerNoise(player, muzzle.point, NOISE_WEAPON);
}

void finish_shot(GameEntity* player, const Muzzle& muzzle, int flash)
{
    report_shot(player, muzzle, flash);
    advance_gun(player);
    spend_ammo_for_shot(player);
}

void animate_attack(GameEntity* player, int frames_skipped)
{
    // A dead player may still get here, as the shot itself can kill.
    if (!can_wield(player))
        return;
    PlayerAnimation animation = is_ducked(player) ? DUCKED_ATTACK : ATTACK;
    // Skipping one frame starts at 46 when standing and at 160 when ducked.
    animation.start += frames_skipped;
    start_animation(player, ANIMPRIORITY_ATTACK, animation);
}

void animate_rapid_fire(GameEntity* player)
{
    constexpr float FIRST_FRAME_CHANCE = 0.25F;
    // A random fraction of 0.75 or more brings the sum to at least 1, which skips nothing. So the
    // first frame comes up a quarter of the time and the second one otherwise.
    animate_attack(player, 1 - truncated(random_fraction() + FIRST_FRAME_CHANCE));
}

bool can_wield(const GameEntity* player)
{
    return player->dead_state == DEADSTATE_ALIVE && has_player_model(player);
}
