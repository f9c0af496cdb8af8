#include "game/items/weapons/railgun.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/items/projectiles/antimatter.h"
#include "game/items/projectiles/beams.h"
#include "game/items/projectiles/positron.h"
#include "game/items/projectiles/rail.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 3, .fire_last = 18, .idle_last = 56, .deactivate_last = 61, .pauses = {56}};
constexpr int FRAME_SHOT = 4;
constexpr Vec3 RAIL_OFFSET{0, 7, -8};

constexpr Strength SLUG_DAMAGE{.campaign = 150, .in_deathmatch = 100};
constexpr Strength SLUG_KICK{.campaign = 250, .in_deathmatch = 200};

constexpr BulletShot ANTIMATTER{.damage = 80, .kick = 200, .spread = {1310, 655}, .means = mod_antimatter};
constexpr int ANTIMATTER_COUNT = 6;
constexpr float ANTIMATTER_PUSH = 300; // units a second, on its user

constexpr int LIGHTNING_DAMAGE = 30;
constexpr int CRACKLE_STEPS = 7;
constexpr float DISCHARGE_RADIUS = 500;
constexpr int FREE_DISCHARGE_DAMAGE = 3500; // of a gun that uses no cells

void weapon_railgun_fire(GameEntity* player)
{
    const Muzzle muzzle = recoiling_muzzle(player, RAIL_OFFSET, HEAVY_RECOIL);
    fire_rail(player, muzzle.point, muzzle.forward, with_quad(in_this_mode(SLUG_DAMAGE)),
              with_quad(in_this_mode(SLUG_KICK)));
    finish_shot(player, muzzle, FLASH_RAILGUN);
}

void weapon_asha_fire(GameEntity* player)
{
    const Muzzle muzzle = recoiling_muzzle(player, RAIL_OFFSET, HEAVY_RECOIL);
    for (int shot = 0; shot < ANTIMATTER_COUNT; ++shot)
        fire_asha(player, muzzle.point, muzzle.forward, with_quad(ANTIMATTER));

    // Off the ground, or friction would eat the push.
    if (player->groundentity) {
        player->groundentity = nullptr;
        player->s.origin.z += 1;
    }
    player->velocity -= muzzle.forward * ANTIMATTER_PUSH;
    finish_shot(player, muzzle, FLASH_RAILGUN);
}

void weapon_positron_fire(GameEntity* player)
{
    const Muzzle muzzle = recoiling_muzzle(player, RAIL_OFFSET, HEAVY_RECOIL);
    PositronBeamFire(player, muzzle.point, muzzle.forward);
    play_shot_sound(player, CHANNEL_VOICE, "weapons/pt_fire.wav");
    finish_shot(player, muzzle, NO_FLASH);
}

// All cells go into the water at once, a point of damage each.
void discharge(GameEntity* player)
{
    const ClientRecord* client = player->client;
    const int charge =
        client->ammoslot != 0 ? client->pers.inventory[client->ammoslot] : FREE_DISCHARGE_DAMAGE;
    spend_ammo(player, charge);
    T_WaterRadiusDamage(player, player, static_cast<float>(charge), nullptr, DISCHARGE_RADIUS, mod_discharge);
}

// burstcount is 0 as a burst begins, and then goes round from 1 to CRACKLE_STEPS.
void play_lightning_sounds(GameEntity* player)
{
    int& step = player->client->burstcount;
    if (step == 0) {
        play_shot_sound(player, CHANNEL_AUTO, "light/lstart.wav");
        step = 1;
    }
    if (step == 1)
        play_shot_sound(player, CHANNEL_VOICE, "light/lhit.wav");
    step = step % CRACKLE_STEPS + 1;
}

// The gun stays on its fire frame for as long as the burst lasts.
void weapon_lightning_fire(GameEntity* player)
{
    if (!attack_held(player) || !has_ammo(player)) {
        player->client->burstcount = 0;
        set_gun_frame(player, FRAMES.fire_last);
        if (attack_held(player))
            answer_no_ammo(player);
        return;
    }

    const Muzzle muzzle = recoiling_muzzle(player, RAIL_OFFSET, LIGHT_RECOIL);
    if (point_in_liquid(muzzle.point)) {
        discharge(player);
    } else {
        fire_lightning(player, muzzle.point, muzzle.forward, with_quad(LIGHTNING_DAMAGE));
        spend_ammo_for_shot(player);
    }
    play_lightning_sounds(player);
    report_shot(player, muzzle, NO_FLASH);
    animate_rapid_fire(player);
}

} // namespace

void Weapon_Railgun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_railgun_fire);
}

void Weapon_AntimatterCannon(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_asha_fire);
}

void Weapon_PositronBeam(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_positron_fire);
}

void Weapon_LightningGun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, weapon_lightning_fire);
}
