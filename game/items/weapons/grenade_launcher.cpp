/*
 * Fires seven grenade launchers that differ in the grenade they spawn and in its numbers. Six of
 * them pass a spawning function and a GrenadeShot to launch, which does the whole shot: recoil,
 * quad damage, spawning, flash, noise, gun frame and ammunition. The launcher of proximity mines
 * repeats those steps itself, because its mines take other arguments.
 */
#include "game/items/weapons/grenade_launcher.h"

#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/napalm.h"
#include "game/items/projectiles/proximity_mine.h"
#include "game/items/projectiles/special_grenades.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 5, .fire_last = 16, .idle_last = 59, .deactivate_last = 64, .pauses = {34, 51, 59}};
// The first frame after the activation, so the grenade leaves at once and the frames up to 16
// follow without a shot.
constexpr int FRAME_SHOT = 6;

constexpr int SPEED = 600;
// Shared by the plain, sticking and napalm launchers, so a change here alters all three.
constexpr GrenadeShot PLAIN{.damage = 120, .speed = SPEED, .timer = 2.5F, .damage_radius = 160};
constexpr GrenadeShot CLUSTER{.damage = 90, .speed = SPEED, .timer = 1, .damage_radius = 130};
constexpr GrenadeShot BFG{.damage = 200, .speed = SPEED, .timer = 2.5F, .damage_radius = 240};
constexpr GrenadeShot RAIL{.damage = 60, .speed = SPEED, .timer = 2.5F, .damage_radius = 100};

// The type of spawn is taken from fire_grenade, so a new kind of grenade must have the same
// signature to go through here.
void launch(GameEntity* player, decltype(fire_grenade)* spawn, const GrenadeShot& grenade)
{
    const Muzzle muzzle = recoiling_muzzle(player, LAUNCHER_OFFSET, LIGHT_RECOIL);
    // Quad raises the damage alone, for example from 120 to 480. Speed, timer and radius stay as
    // they are.
    spawn(player, muzzle.point, muzzle.forward, with_quad(grenade));
    // Advances the gun and spends the ammunition, so the callers must do neither.
    finish_shot(player, muzzle, FLASH_GRENADE);
}

void weapon_grenadelauncher_fire(GameEntity* player)
{
    launch(player, fire_grenade, PLAIN);
}

void weapon_clustergrenadelauncher_fire(GameEntity* player)
{
    launch(player, fire_clustergrenade, CLUSTER);
}

void weapon_bfgrenadelauncher_fire(GameEntity* player)
{
    launch(player, fire_bfgrenade, BFG);
}

void weapon_railgrenadelauncher_fire(GameEntity* player)
{
    launch(player, fire_railgrenade, RAIL);
}

void weapon_stickinggrenadelauncher_fire(GameEntity* player)
{
    // What makes this grenade different lies in the spawning function, not in its numbers.
    launch(player, fire_stickinggrenade, PLAIN);
}

void weapon_napalmgrenadelauncher_fire(GameEntity* player)
{
    launch(player, fire_flamegrenade, PLAIN);
}

// A mine has a damage of its own, and is only told the factor on it.
void weapon_proxgrenadelauncher_fire(GameEntity* player)
{
    const Muzzle muzzle = recoiling_muzzle(player, LAUNCHER_OFFSET, LIGHT_RECOIL);
    // The factor is 4 with quad damage and 1 without.
    fire_proxgrenade(player, muzzle.point, muzzle.forward, with_quad(1), SPEED);
    finish_shot(player, muzzle, FLASH_GRENADE);
}

} // namespace

// Each launcher has a small fire function of its own, since Weapon_Generic takes one without
// arguments for the kind of grenade.
void Weapon_GrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_grenadelauncher_fire);
}

void Weapon_ClusterGrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_clustergrenadelauncher_fire);
}

void Weapon_BFGrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_bfgrenadelauncher_fire);
}

void Weapon_ProxGrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_proxgrenadelauncher_fire);
}

void Weapon_RailGrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_railgrenadelauncher_fire);
}

void Weapon_StickingGrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_stickinggrenadelauncher_fire);
}

// Shares frames and shot frame with the others, so a change to FRAMES alters the rhythm of all
// seven launchers.
void Weapon_NapalmGrenadeLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_napalmgrenadelauncher_fire);
}
