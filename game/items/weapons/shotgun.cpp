#include "game/items/weapons/shotgun.h"

#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/drainer.h"
#include "game/items/projectiles/forces.h"
#include "game/items/projectiles/litter.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 7, .fire_last = 18, .idle_last = 36, .deactivate_last = 39, .pauses = {22, 28, 34}};
constexpr int FRAME_AIRFIST_RECHARGE = 6;
constexpr int FRAME_SHOT = 8;
constexpr int FRAME_ECHO = 9; // nothing is fired, but the powerups sound once more
constexpr int FRAME_AIRFIST_REPEAT = 12;
constexpr int FRAME_EJECT = 13;

constexpr BulletShot PELLET{.damage = 4, .kick = 8, .spread = {500, 500}, .means = mod_shotgun};
constexpr int PELLET_COUNT = 12;
constexpr Vec3 BREECH_OFFSET{0, 4, -6};

constexpr int AIRFIST_BLASTS = 5; // to one pull of the trigger
constexpr Strength AIRFIST_DAMAGE{.campaign = 10, .in_deathmatch = 20};
constexpr int AIRFIST_KICK = 150;
constexpr float AIRFIST_RADIUS = 400;
constexpr float AIRFIST_RECOIL = 300;

constexpr int DRAINER_DAMAGE = 100;

void eject_spent_shell(GameEntity* player)
{
    const Muzzle breech = muzzle_at(player, BREECH_OFFSET);
    eject_shell(player, breech.point + breech.forward * 20,
                breech.right * 100 + breech.up * (100 + random_signed() * 10));
}

void weapon_shotgun_fire(GameEntity* player)
{
    if (gun_frame(player) != FRAME_SHOT) {
        if (gun_frame(player) == FRAME_EJECT)
            eject_spent_shell(player);
        advance_gun(player);
        return;
    }
    const Muzzle muzzle = recoiling_muzzle(player, GUN_OFFSET, MEDIUM_RECOIL);
    fire_shotgun(player, muzzle.point, muzzle.forward, with_quad(PELLET), PELLET_COUNT);
    finish_shot(player, muzzle, FLASH_SHOTGUN);
}

void repeat_or_rest_airfist(GameEntity* player)
{
    if (attack_held(player)) {
        set_gun_frame(player, FRAME_AIRFIST_RECHARGE);
        return;
    }
    play_sound(player, CHANNEL_WEAPON, "weapons/noammo.wav");
    player->client->burstcount = 0;
    advance_gun(player);
}

void weapon_airfist_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_AIRFIST_REPEAT) {
        repeat_or_rest_airfist(player);
        return;
    }
    ClientRecord* client = player->client;
    const Muzzle muzzle = recoiling_muzzle(player, GUN_OFFSET, MEDIUM_RECOIL);
    if (client->burstcount < AIRFIST_BLASTS) {
        fire_airfist(player, muzzle.point, client->aimangles, with_quad(in_this_mode(AIRFIST_DAMAGE)),
                     with_quad(AIRFIST_KICK), AIRFIST_RADIUS, AIRFIST_RECOIL);
    } else {
        play_sound(player, CHANNEL_VOICE, "gunner/gunatck3.wav");
    }
    ++client->burstcount;
    finish_shot(player, muzzle, NO_FLASH);
}

void weapon_blooddrainer_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_ECHO) {
        advance_gun(player);
        return;
    }
    const Muzzle muzzle = recoiling_muzzle(player, GUN_OFFSET, MEDIUM_RECOIL);
    fire_blooddrainer(player, muzzle.point, muzzle.forward, with_quad(DRAINER_DAMAGE));
    finish_shot(player, muzzle, FLASH_SHOTGUN);
}

} // namespace

void Weapon_Shotgun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_ECHO, FRAME_EJECT}, weapon_shotgun_fire);
}

void Weapon_Airfist(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_AIRFIST_REPEAT}, weapon_airfist_fire);
}

void Weapon_BloodDrainer(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT, FRAME_ECHO}, weapon_blooddrainer_fire);
}
