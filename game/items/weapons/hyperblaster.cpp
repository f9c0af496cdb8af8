#include "game/items/weapons/hyperblaster.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/sound.h"
#include "game/items/projectiles/ice.h"
#include "game/items/projectiles/plasma.h"
#include "game/items/projectiles/tracker.h"
#include "game/items/weapons/blaster.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 5, .fire_last = 20, .idle_last = 49, .deactivate_last = 53, .pauses = {}};
constexpr int FRAME_LOOP_FIRST = 6;
constexpr int FRAME_LOOP_HALF = 9;
constexpr int FRAME_LOOP_LAST = 11;
constexpr int FRAME_SPIN_DOWN = 12;
constexpr FrameSet LOOP_FRAMES = FrameSet::range(FRAME_LOOP_FIRST, FRAME_LOOP_LAST);

constexpr int SHOT_SPEED = 1000;

constexpr Strength BOLT_DAMAGE{.campaign = 20, .in_deathmatch = 15};
constexpr float DRUM_RADIUS = 4;
constexpr int DRUM_DEGREES_A_FRAME = 60;

constexpr Strength PLASMA_DAMAGE{.campaign = 25, .in_deathmatch = 20};

constexpr int ICE_GROWTH_STEPS = 19;
constexpr int ICE_DAMAGE_A_STEP = 10;
constexpr int ICE_LEAST_EXTENT = 4;
constexpr double ICE_EXTENT_A_STEP = 0.6;
constexpr int ICE_REFIRE_STEPS = 10; // after a block broke in the hand

constexpr int TRACKER_DAMAGE = 100;
constexpr float TRACKER_RANGE = 8192;
constexpr Vec3 TRACKER_LENIENCY{16, 16, 16}; // how far beside its target it may be aimed

void start_hum(GameEntity* player)
{
    player->client->weaponhum = gi.soundindex("weapons/hyprbl1a.wav");
}

void spin_down(GameEntity* player)
{
    play_sound(player, CHANNEL_AUTO, "weapons/hyprbd1a.wav");
    player->client->weaponhum = 0;
}

// One frame of the drum, which shoots and loops while the trigger is held and cells are left.
void turn_drum(GameEntity* player, Think* shoot)
{
    start_hum(player);
    if (attack_held(player)) {
        if (has_ammo(player))
            shoot(player);
        else
            answer_no_ammo(player);
    }

    advance_gun(player);
    if (gun_frame(player) != FRAME_SPIN_DOWN)
        return;
    if (attack_held(player) && has_ammo(player))
        set_gun_frame(player, FRAME_LOOP_FIRST);
    else
        spin_down(player);
}

// Only two bolts of a turn give light.
void shoot_bolt(GameEntity* player)
{
    const int frame = gun_frame(player);
    const auto turn = static_cast<float>((frame - FRAMES.activate_last) * DRUM_DEGREES_A_FRAME);
    const Vec3 barrel = Vec3{-sin_degrees(turn), 0, cos_degrees(turn)} * DRUM_RADIUS;
    const bool glows = frame == FRAME_LOOP_FIRST || frame == FRAME_LOOP_HALF;
    Blaster_Fire(player, barrel, in_this_mode(BOLT_DAMAGE), true, glows ? EFFECT_LIGHT : 0);
    spend_ammo_for_shot(player);
    animate_attack(player);
}

void Weapon_HyperBlaster_Fire(GameEntity* player)
{
    turn_drum(player, shoot_bolt);
}

// Quad damage is ignored, and monsters do not hear it.
void shoot_plasma(GameEntity* player)
{
    const Muzzle muzzle = recoiling_muzzle(player, LAUNCHER_OFFSET, LIGHT_RECOIL);
    fire_plasma(player, muzzle.point, muzzle.forward, muzzle.right, muzzle.up, in_this_mode(PLASMA_DAMAGE),
                SHOT_SPEED);
    play_sound(player, CHANNEL_VOICE, "weapons/plasma.wav");
    spend_ammo_for_shot(player);
    animate_attack(player);
}

void Weapon_PlasmaGun_Fire(GameEntity* player)
{
    turn_drum(player, shoot_plasma);
}

void grow_ice(GameEntity* player, GameEntity* ice)
{
    if (ice->count >= ICE_GROWTH_STEPS)
        return;
    if (!flip_burst(player))
        spend_ammo_for_shot(player);
    ++ice->count;
    ice->dmg = stepped(ice->dmg, ICE_DAMAGE_A_STEP);
    const auto extent = static_cast<float>(ICE_LEAST_EXTENT + truncated(ICE_EXTENT_A_STEP * ice->count));
    ice->maxs = {extent, extent, extent};
    ice->mins = -ice->maxs;
}

void make_ice(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (client->iceblock)
        grow_ice(player, client->iceblock);
    else if (client->burstcount == 0)
        CreateIce(player);
    else
        client->burstcount = client->burstcount < ICE_REFIRE_STEPS ? client->burstcount + 1 : 0;
}

void Weapon_Freezegun_Fire(GameEntity* player)
{
    if (!attack_held(player) || !has_ammo(player))
        ThrowIce(player);
    if (!attack_held(player))
        player->client->burstcount = 0;
    turn_drum(player, make_ice);

    // The last cell may go on the last frame of the loop, and then no further step comes here.
    if (gun_frame(player) == FRAME_SPIN_DOWN)
        ThrowIce(player);
}

GameEntity* find_tracker_target(const GameEntity* player, const Muzzle& muzzle)
{
    const Vec3 end = muzzle.point + muzzle.forward * TRACKER_RANGE;
    GameEntity* met = trace_line(muzzle.point, end, player, CLIPMASK_SHOT).ent;
    if (met == world())
        met = trace_box(muzzle.point, -TRACKER_LENIENCY, TRACKER_LENIENCY, end, player, CLIPMASK_SHOT).ent;
    const bool can_be_hurt = is_creature(met) || met->takes_damage != TAKEDMG_NO;
    return can_be_hurt && met->health >= 1 ? met : nullptr;
}

void weapon_tracker_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_SPIN_DOWN) {
        spin_down(player);
        advance_gun(player);
        return;
    }
    start_hum(player);
    const Muzzle muzzle = recoiling_muzzle(player, SIDEARM_OFFSET, LIGHT_RECOIL);
    fire_tracker(player, muzzle.point, muzzle.forward, with_quad(TRACKER_DAMAGE), SHOT_SPEED,
                 find_tracker_target(player, muzzle));
    finish_shot(player, muzzle, NO_FLASH);
}

} // namespace

void Weapon_HyperBlaster(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, LOOP_FRAMES, Weapon_HyperBlaster_Fire);
}

void Weapon_Freezegun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, LOOP_FRAMES, Weapon_Freezegun_Fire);
}

void Weapon_PlasmaGun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, LOOP_FRAMES, Weapon_PlasmaGun_Fire);
}

void Weapon_Disintegrator(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_LOOP_FIRST, FRAME_SPIN_DOWN}, weapon_tracker_fire);
}
