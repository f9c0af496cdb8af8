/*
 * Fires four weapons that spin up, loop and wind down on the same gun frames. On each firing step
 * the fire function first calls spin, which moves the gun frame, sets the humming and the player's
 * animation, and tells whether there is ammunition to shoot. What follows therefore sees the frame
 * after the move. The chaingun draws its rate of fire from that frame, while the flamethrower and
 * the street sweeper use burstcount to spread their ammunition or their shots over several steps.
 */
#include "game/items/weapons/chaingun.h"

#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/litter.h"
#include "game/items/projectiles/nail.h"
#include "game/items/projectiles/napalm.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 4, .fire_last = 31, .idle_last = 61, .deactivate_last = 64, .pauses = {38, 43, 51, 61}};
constexpr int FRAME_SPIN_UP = 5;
constexpr int FRAME_SLOW_LAST = 9;
constexpr int FRAME_SPUN_UP = 14;
constexpr int FRAME_LOOP_FIRST = 15;
constexpr int FRAME_LOOP_LAST = 21;
// Frames 22 to 31 are left out: there the barrels wind down without a call to the fire function.
constexpr FrameSet FIRE_FRAMES = FrameSet::range(FRAME_SPIN_UP, FRAME_LOOP_LAST);

constexpr float BARREL_SCATTER = 4; // units around the middle of the barrels

constexpr Vec3 CHAINGUN_OFFSET{0, 7, -8};
constexpr Strength BULLET_DAMAGE{.campaign = 8, .in_deathmatch = 6};

constexpr Vec3 NOZZLE_OFFSET{4, 4, -8};
constexpr float NOZZLE_LENGTH = 10;
constexpr int FLAME_SPEED = 200;
constexpr int FLAMES_A_ROCKET = 10;

constexpr BulletShot PELLET{.damage = 4, .kick = 2, .spread = {700, 700}, .means = mod_streetsweeper};
constexpr int PELLET_COUNT = 10;

constexpr Vec3 NAILGUN_OFFSET{0, 7, -9};
constexpr int NAIL_DAMAGE = 18;
constexpr int NAIL_SPEED = 1000;

// Turns the barrels by one frame, and tells whether they fire on it. Once spun up they fire to the end of
// their loop, even with the trigger released.
bool spin(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (gun_frame(player) == FRAME_SPIN_UP)
        play_sound(player, CHANNEL_AUTO, "weapons/chngnu1a.wav", ATTENUATION_IDLE);
    // The way out for a trigger released during the spin-up. The gun goes straight to idle and
    // skips the loop, so a short tap still fires through frames 5 to 13.
    if (gun_frame(player) == FRAME_SPUN_UP && !attack_held(player)) {
        client->weaponhum = 0;
        set_gun_frame(player, FRAMES.idle_first());
        return false;
    }

    // Read once, before the gun moves, so that the choice of frame, the message and the result
    // agree.
    const bool loaded = has_ammo_for_shot(player);
    // Going from 21 back to 15 keeps the loop running. Without trigger or ammunition the gun
    // advances to 22 instead, which starts the winding down below.
    if (gun_frame(player) == FRAME_LOOP_LAST && attack_held(player) && loaded)
        set_gun_frame(player, FRAME_LOOP_FIRST);
    else
        advance_gun(player);

    if (gun_frame(player) > FRAME_LOOP_LAST) {
        client->weaponhum = 0;
        play_sound(player, CHANNEL_AUTO, "weapons/chngnd1a.wav", ATTENUATION_IDLE);
    } else {
        client->weaponhum = gi.soundindex("weapons/chngnl1a.wav");
    }
    // Alternates between the first two frames of the attack, so that the model trembles.
    animate_attack(player, gun_frame(player) % 2 == 0 ? 1 : 0);

    if (!loaded)
        answer_no_ammo(player);
    // True even on the step that leaves the loop, so a released trigger still gets that last shot.
    return loaded;
}

Muzzle random_barrel(const GameEntity* player, Vec3 offset)
{
    // The scatter is sideways and up or down, not along the barrel.
    return muzzle_at(player, offset + Vec3{0, random_signed(), random_signed()} * BARREL_SCATTER);
}

int bullets_at_this_speed(const GameEntity* player)
{
    if (gun_frame(player) > FRAME_SPUN_UP)
        return 3;
    // Gun frames up to 9 give one bullet and 10 to 14 give two, or one if the trigger is released;
    // later frames give three.
    return gun_frame(player) > FRAME_SLOW_LAST && attack_held(player) ? 2 : 1;
}

void Chaingun_Fire(GameEntity* player)
{
    if (!spin(player))
        return;
    int bullets = bullets_at_this_speed(player);
    // With two bullets left, a burst of three shrinks to two. It cannot run past the last one, as
    // spin has just found ammunition for a shot.
    while (!has_ammo(player, bullets))
        --bullets;

    shake_view(player);
    const BulletShot bullet{
        .damage = in_this_mode(BULLET_DAMAGE), .kick = 2, .spread = {300, 500}, .means = mod_chaingun};
    Muzzle muzzle;
    for (int shot = 0; shot < bullets; ++shot) {
        // Each bullet gets its own barrel. The muzzle of the last one outlives the loop and serves
        // for the report.
        muzzle = random_barrel(player, CHAINGUN_OFFSET);
        fire_bullet(player, muzzle.point, muzzle.forward, with_quad(bullet));
    }
    // The flashes for one, two and three bullets follow one another, so three bullets add 2.
    report_shot(player, muzzle, FLASH_CHAINGUN + bullets - 1);
    spend_ammo(player, bullets);
}

// burstcount is the flames that are left of the last rocket. Monsters do not hear it.
void Flamethrower_Fire(GameEntity* player)
{
    if (!spin(player))
        return;
    const Muzzle muzzle = muzzle_at(player, NOZZLE_OFFSET);
    fire_flame(player, muzzle.point + muzzle.forward * NOZZLE_LENGTH, muzzle.forward, FLAME_SPEED);
    // The first flame spends the ammunition and leaves 9 in burstcount. The next nine count it
    // down to 0, and the flame after them pays again.
    if (player->client->burstcount == 0) {
        spend_ammo_for_shot(player);
        player->client->burstcount = FLAMES_A_ROCKET;
    }
    --player->client->burstcount;
}

void StreetSweeper_Fire(GameEntity* player)
{
    // The order matters: burstcount flips only on steps that could shoot, and every second one of
    // them fires.
    if (!spin(player) || !flip_burst(player))
        return;
    shake_view(player);
    const Muzzle muzzle = muzzle_at(player, GUN_OFFSET);
    // 25 units ahead of the muzzle point, 5 below it and 5 to its left; the shell then flies off
    // to the left and upward.
    const Vec3 breech = muzzle.point + muzzle.forward * 25 - muzzle.up * 5 - muzzle.right * 5;
    eject_shell(player, breech, muzzle.right * -100 + muzzle.up * (150 + random_signed() * 20));
    fire_shotgun(player, muzzle.point, muzzle.forward, with_quad(PELLET), PELLET_COUNT);
    report_shot(player, muzzle, FLASH_SHOTGUN);
    spend_ammo_for_shot(player);
}

void SuperNailgun_Fire(GameEntity* player)
{
    if (!spin(player))
        return;
    shake_view(player);
    const Muzzle muzzle = random_barrel(player, NAILGUN_OFFSET);
    // A single nail a step, whatever the speed of the barrels.
    fire_nail(player, muzzle.point, muzzle.forward, with_quad(NAIL_DAMAGE), NAIL_SPEED, mod_supernail);
    report_shot(player, muzzle, FLASH_CHAINGUN);
    spend_ammo_for_shot(player);
}

} // namespace

void Weapon_Chaingun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, FIRE_FRAMES, Chaingun_Fire);
}

void Weapon_Flamethrower(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, FIRE_FRAMES, Flamethrower_Fire);
}

void Weapon_StreetSweeper(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, FIRE_FRAMES, StreetSweeper_Fire);
}

void Weapon_SuperNailgun(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, FIRE_FRAMES, SuperNailgun_Fire);
}
