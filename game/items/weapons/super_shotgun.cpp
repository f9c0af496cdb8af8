/*
 * Three weapons share one view model and one division of its frames, and differ in what they do on
 * their fire frames. Each public function is one step of its weapon: it hands Weapon_Generic the
 * shared frames, its own set of fire frames and a fire function. A weapon with two fire frames has
 * one function for both, which looks at the gun frame to tell a shot from the work that follows
 * it.
 */
#include "game/items/weapons/super_shotgun.h"

#include "game/core/random.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/litter.h"
#include "game/items/projectiles/shrapnel.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

// Frames 0 to 6 raise the gun, 7 to 17 fire, 18 to 57 idle and 58 to 61 put it away. FRAME_SHOT
// must stay equal to fire_first(), here 6 + 1.
constexpr GunFrames FRAMES{
    .activate_last = 6, .fire_last = 17, .idle_last = 57, .deactivate_last = 61, .pauses = {29, 42, 57}};
constexpr int FRAME_SHOT = 7;
constexpr int FRAME_RELOAD = 12;
constexpr int FRAME_EJECT = 15;

// The two barrels point this many degrees to either side.
constexpr float PELLET_YAW = 5;
constexpr float GRENADE_YAW = 6;
constexpr float FLAK_YAW = 3;

constexpr BulletShot PELLET{.damage = 6, .kick = 12, .spread = {1000, 500}, .means = mod_sshotgun};
constexpr int PELLETS_A_BARREL = 10;

constexpr GrenadeShot GRENADE{.damage = 100, .speed = 600, .timer = 2, .damage_radius = 140};
constexpr float GRENADE_TIMER_SPREAD = 0.5F; // seconds added at most

constexpr int FLAK_PIECES = 5;
constexpr int FLAK_SPEED = 800;

// The two shells cross in the air.
void eject_spent_shells(GameEntity* player)
{
    const Muzzle muzzle = muzzle_at(player, GUN_OFFSET);
    const Vec3 breech = muzzle.point + muzzle.forward * 22 - muzzle.up * 5;
    // One shell starts 2 units to the left and flies right, the other 7 to the right and flies
    // left. Chance alters only their upward speed.
    eject_shell(player, breech - muzzle.right * 2,
                muzzle.right * 100 + muzzle.up * (150 + random_signed() * 10));
    eject_shell(player, breech + muzzle.right * 7,
                muzzle.right * -100 + muzzle.up * (150 + random_signed() * 10));
}

void weapon_supershotgun_fire(GameEntity* player)
{
    // This frame is in the weapon's fire set too, so without the return the gun would shoot again
    // while ejecting.
    if (gun_frame(player) == FRAME_EJECT) {
        eject_spent_shells(player);
        advance_gun(player);
        return;
    }
    const Muzzle muzzle = recoiling_muzzle(player, GUN_OFFSET, MEDIUM_RECOIL);
    for (const float yaw : {-PELLET_YAW, PELLET_YAW})
        fire_shotgun(player, muzzle.point, aim_turned(player, yaw), with_quad(PELLET), PELLETS_A_BARREL);
    finish_shot(player, muzzle, FLASH_SUPER_SHOTGUN);
}

void weapon_dgsupershotgun_fire(GameEntity* player)
{
    const Muzzle muzzle = recoiling_muzzle(player, GUN_OFFSET, MEDIUM_RECOIL);
    for (const float yaw : {-GRENADE_YAW, GRENADE_YAW}) {
        // A fresh copy for each barrel keeps the random fuse times apart: each is 2 seconds plus
        // up to 0.5, not a running sum.
        GrenadeShot grenade = with_quad(GRENADE);
        grenade.timer += GRENADE_TIMER_SPREAD * random_fraction();
        fire_grenade3(player, muzzle.point, aim_turned(player, yaw), grenade);
    }
    finish_shot(player, muzzle, FLASH_GRENADE);
}

// The Flak Cannon fires its barrels in turn, and is reloaded only after the second.
void reload_or_change_barrel(GameEntity* player)
{
    if (flip_burst(player)) {
        play_shot_sound(player, CHANNEL_WEAPON, "flak2.wav");
        advance_gun(player);
    } else {
        // Going straight to frame 17 skips the rest of the reload, frames 13 to 16.
        set_gun_frame(player, FRAMES.fire_last);
    }
}

void weapon_flakcannon_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_RELOAD) {
        reload_or_change_barrel(player);
        return;
    }
    const Muzzle muzzle = recoiling_muzzle(player, GUN_OFFSET, MEDIUM_RECOIL);
    // ChangeWeapon sets burstcount to 0, so a newly raised cannon begins with the barrel at +3
    // degrees.
    const float yaw = player->client->burstcount != 0 ? -FLAK_YAW : FLAK_YAW;
    fire_flakcannon(player, muzzle.point, aim_turned(player, yaw), FLAK_PIECES, FLAK_SPEED);
    play_shot_sound(player, CHANNEL_WEAPON, "flak1.wav");
    finish_shot(player, muzzle, NO_FLASH);
}

} // namespace

void Weapon_SuperShotgun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_EJECT}, weapon_supershotgun_fire);
}

void Weapon_DGSuperShotgun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_dgsupershotgun_fire);
}

void Weapon_FlakCannon(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_RELOAD}, weapon_flakcannon_fire);
}
