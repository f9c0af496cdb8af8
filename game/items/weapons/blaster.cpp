/*
 * Fires the blaster, the pistol, the flare gun and the bucky gun, one projectile at a time.
 * Weapon_Generic is given the frames and a fire function, which takes the muzzle, launches the
 * projectile, moves the gun frame and spends the ammunition. The pistol sets its frames itself and
 * keeps its place between shots in burstcount. Blaster_Fire leaves frame and ammunition to its
 * caller, so that other weapons can shoot the same bolt.
 */
#include "game/items/weapons/blaster.h"

#include "game/items/projectiles/bolt.h"
#include "game/items/projectiles/buckyball.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/flare.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 4, .fire_last = 8, .idle_last = 52, .deactivate_last = 55, .pauses = {19, 32}};
// Also the last frame of the activation, so the pistol steps back out of the normal firing frames
// to be cocked.
constexpr int FRAME_COCK = 4;
constexpr int FRAME_SHOT = 5;
constexpr int FRAME_SETTLE = 7;

constexpr int SHOT_SPEED = 1000; // of bolts, flares and balls alike
constexpr Strength BLASTER_DAMAGE{.campaign = 10, .in_deathmatch = 15};
constexpr BulletShot PISTOL_BULLET{.damage = 14, .kick = 0, .spread = {100, 100}, .means = mod_pistol};
constexpr int FLARE_DAMAGE = 10;
constexpr int BALL_DAMAGE = 110;
constexpr float BALL_RADIUS = 150;

void Weapon_Blaster_Fire(GameEntity* player)
{
    // The damage is passed without quad, because Blaster_Fire applies it. Applying it here as well
    // would multiply by 16.
    Blaster_Fire(player, {}, in_this_mode(BLASTER_DAMAGE), false, EFFECT_BLASTER_TRAIL);
    spend_ammo_for_shot(player);
    advance_gun(player);
}

// Between two shots it spends two steps being cocked, which burstcount tells apart. Quad damage is ignored.
void Weapon_Pistol_Fire(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (gun_frame(player) == FRAME_COCK) {
        // After a shot burstcount is 1: the first step here clears it and stays on frame 4, the
        // second moves to frame 5, and the third fires. A held trigger thus gives one shot in
        // three steps.
        if (client->burstcount == 0)
            set_gun_frame(player, FRAME_SHOT);
        client->burstcount = 0;
        return;
    }
    if (!attack_held(player) || !has_ammo(player)) {
        set_gun_frame(player, FRAME_SETTLE);
        // A released trigger ends the firing silently; the player is told of missing ammunition
        // only while still trying to shoot.
        if (attack_held(player))
            answer_no_ammo(player);
        return;
    }

    const Muzzle muzzle = muzzle_at(player, GUN_OFFSET);
    fire_bullet(player, muzzle.point, muzzle.forward, PISTOL_BULLET);
    report_shot(player, muzzle, FLASH_MACHINEGUN);
    spend_ammo_for_shot(player);
    set_gun_frame(player, FRAME_COCK);
    client->burstcount = 1;
}

// Monsters do not hear it.
void Weapon_Flaregun_Fire(GameEntity* player)
{
    // The muzzle is taken without recoil, and no report_shot follows, so there is neither flash
    // nor noise.
    const Muzzle muzzle = muzzle_at(player, SIDEARM_OFFSET);
    fire_flaregun(player, muzzle.point, muzzle.forward, with_quad(FLARE_DAMAGE), SHOT_SPEED);
    advance_gun(player);
    spend_ammo_for_shot(player);
}

// Quad damage is ignored.
void Weapon_Bucky_Fire(GameEntity* player)
{
    // The kick that the view has at this moment deflects the ball.
    const Muzzle muzzle = muzzle_at(player, GUN_OFFSET, player->client->viewkickangles);
    fire_buckyball(player, muzzle.point, muzzle.forward, BALL_DAMAGE, SHOT_SPEED, BALL_RADIUS);
    // Must come before finish_shot, whose noise uses up a silenced shot. Otherwise the last
    // silenced shot would sound at full volume.
    play_shot_sound(player, CHANNEL_VOICE, "bucky.wav");
    finish_shot(player, muzzle, NO_FLASH);
}

} // namespace

void Blaster_Fire(GameEntity* player, Vec3 extra_offset, int damage, bool hyper, std::uint32_t effect)
{
    // The extra offset moves the point where the bolt starts, in addition to the usual place of a
    // sidearm.
    const Muzzle muzzle = recoiling_muzzle(player, SIDEARM_OFFSET + extra_offset, LIGHT_RECOIL);
    fire_blaster(player, muzzle.point, muzzle.forward, with_quad(damage), SHOT_SPEED, effect, hyper);
    report_shot(player, muzzle, hyper ? FLASH_HYPERBLASTER : FLASH_BLASTER);
}

void Weapon_Blaster(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_Blaster_Fire);
}

void Weapon_Pistol(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_COCK, FRAME_SHOT}, Weapon_Pistol_Fire);
}

void Weapon_Flaregun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_Flaregun_Fire);
}

void Weapon_Bucky(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_Bucky_Fire);
}
