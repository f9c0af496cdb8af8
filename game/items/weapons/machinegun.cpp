#include "game/items/weapons/machinegun.h"

#include "game/core/random.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/nail.h"
#include "game/items/projectiles/pulse_bolt.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

#include <algorithm>

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 3, .fire_last = 5, .idle_last = 45, .deactivate_last = 49, .pauses = {23, 45}};
constexpr int FRAME_SHOT = 4;
constexpr int FRAME_KICKED = 5;

constexpr BulletShot BULLET{.damage = 8, .kick = 2, .spread = {300, 500}, .means = mod_machinegun};

constexpr BulletShot EXPLOSIVE_BULLET{
    .damage = 29, .kick = 2, .spread = {500, 600}, .means = mod_explosivemachinegun};
constexpr int BULLETS_A_ROCKET = 10;
constexpr float CLIMB_A_SHOT = 1.5F; // degrees
constexpr int CLIMBING_SHOTS = 9;

constexpr Vec3 PULSE_OFFSET{16, 7, -8};
constexpr Strength PULSE_DAMAGE{.campaign = 50, .in_deathmatch = 30};
constexpr int PULSE_SPEED = 500;
constexpr float PULSE_STRAY = 2; // degrees to either side
constexpr int PULSE_SETTLING_STEPS = 3;
constexpr Recoil PULSE_SETTLING{.back = 0.2F, .rise = 2.5F}; // the rise is for each step that is left

constexpr int NAIL_DAMAGE = 18;
constexpr int NAIL_SPEED = 1000;

// The machine guns rock between their two fire frames for as long as a burst lasts. False when it has ended.
bool continue_burst(GameEntity* player, bool loaded)
{
    if (!attack_held(player)) {
        player->client->burstcount = 0;
        advance_gun(player);
        return false;
    }
    if (!loaded) {
        set_gun_frame(player, FRAMES.idle_first());
        answer_no_ammo(player);
        return false;
    }
    set_gun_frame(player, gun_frame(player) == FRAME_SHOT ? FRAME_KICKED : FRAME_SHOT);
    return true;
}

// In this family the shots follow the shaking of the view.
Muzzle shaken_muzzle(GameEntity* player, float pitch = 0)
{
    shake_view(player, pitch);
    return muzzle_at(player, GUN_OFFSET, player->client->viewkickangles);
}

void Machinegun_Fire(GameEntity* player)
{
    if (!continue_burst(player, has_ammo(player)))
        return;
    const Muzzle muzzle = shaken_muzzle(player);
    fire_bullet(player, muzzle.point, muzzle.forward, with_quad(BULLET));
    report_shot(player, muzzle, FLASH_MACHINEGUN);
    spend_ammo_for_shot(player);
    animate_rapid_fire(player);
}

void ExplosiveMachinegun_Fire(GameEntity* player)
{
    const int shots_so_far = player->client->burstcount;
    const int rockets = shots_so_far % BULLETS_A_ROCKET == 0 ? 1 : 0;
    if (!continue_burst(player, has_ammo(player) && has_ammo2(player, rockets)))
        return;
    const Muzzle muzzle =
        shaken_muzzle(player, static_cast<float>(std::min(shots_so_far, CLIMBING_SHOTS)) * -CLIMB_A_SHOT);
    fire_explosive_bullet(player, muzzle.point, muzzle.forward, with_quad(EXPLOSIVE_BULLET));
    report_shot(player, muzzle, FLASH_MACHINEGUN);
    spend_ammo(player, 1, rockets);
    ++player->client->burstcount;
    animate_rapid_fire(player);
}

void settle_pulse_rifle(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (client->burstcount <= 0) {
        advance_gun(player);
        return;
    }
    client->viewkickorigin.x = -PULSE_SETTLING.back;
    client->viewkickangles[PITCH] = static_cast<float>(client->burstcount) * -PULSE_SETTLING.rise;
    --client->burstcount;
}

void weapon_pulserifle_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_KICKED) {
        settle_pulse_rifle(player);
        return;
    }
    player->client->burstcount = PULSE_SETTLING_STEPS;
    const Muzzle muzzle =
        recoiling_muzzle(player, PULSE_OFFSET, HEAVY_RECOIL, {0, random_signed() * PULSE_STRAY, 0});
    fire_pulserifle(player, muzzle.point, muzzle.forward, with_quad(in_this_mode(PULSE_DAMAGE)), PULSE_SPEED,
                    EFFECT_GRENADE_TRAIL);
    play_shot_sound(player, CHANNEL_VOICE, "weapons/pulse1.wav");
    finish_shot(player, muzzle, NO_FLASH);
}

void Nailgun_Fire(GameEntity* player)
{
    const Muzzle muzzle = shaken_muzzle(player);
    fire_nail(player, muzzle.point, muzzle.forward, with_quad(NAIL_DAMAGE), NAIL_SPEED, mod_nail);
    finish_shot(player, muzzle, FLASH_MACHINEGUN);
}

} // namespace

void Weapon_Machinegun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_KICKED}, Machinegun_Fire);
}

void Weapon_ExplosiveMachinegun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_KICKED}, ExplosiveMachinegun_Fire);
}

void Weapon_PulseRifle(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_KICKED}, weapon_pulserifle_fire);
}

void Weapon_Nailgun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Nailgun_Fire);
}
