/*
 * Fires four heavy weapons that share one set of gun frames. Three of them charge on frame 9 and
 * shoot on frame 17, and the gun frame tells their fire functions which of the two steps is due.
 * The vacuum maker instead goes back and forth between frames 9 and 10 until the trigger is
 * released or the cells run out. Ammunition is spent with a shot and not with the charging, so it
 * can change between the two.
 */
#include "game/items/weapons/bfg.h"

#include "game/core/random.h"
#include "game/items/projectiles/bfg_ball.h"
#include "game/items/projectiles/forces.h"
#include "game/items/projectiles/nuke.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 8, .fire_last = 32, .idle_last = 55, .deactivate_last = 58, .pauses = {39, 45, 50, 55}};
constexpr int FRAME_CHARGE = 9;
constexpr int FRAME_SHOT = 17;
constexpr int FRAME_VACUUM_FIRST = 9;
constexpr int FRAME_VACUUM_LAST = 10;
constexpr int FRAME_VACUUM_OFF = 11;

// With quad damage these become 2000 and 800.
constexpr Strength DAMAGE{.campaign = 500, .in_deathmatch = 200};
constexpr float RADIUS = 1000;
constexpr int BALL_SPEED = 400;
constexpr int NUKE_SPEED = 800;
constexpr int VORTEX_SPEED = 500;

constexpr Recoil RECOIL{.back = 2, .rise = 0};
constexpr float STAGGER_PITCH = -40;
constexpr float STAGGER_ROLL = 8;    // degrees to either side
constexpr float STAGGER_TIME = 0.5F; // seconds

// Quad is read when this is called, so what counts is whether it is active at the shot, not at the
// charging.
int shot_damage()
{
    return with_quad(in_this_mode(DAMAGE));
}

// Clients play the sound of the charging with this flash, well before the shot.
void begin_charging(GameEntity* player)
{
    // No ammunition is spent here. As the flash is already shown, the later shot is reported with
    // NO_FLASH, though it makes its noise for monsters again.
    report_shot(player, muzzle_at(player, LAUNCHER_OFFSET), FLASH_BFG);
    advance_gun(player);
}

// The view is thrown back as by a blow.
Muzzle staggering_muzzle(GameEntity* player)
{
    ClientRecord* client = player->client;
    client->dmgpitch = STAGGER_PITCH;
    client->dmgroll = random_signed() * STAGGER_ROLL;
    // This is a moment in level time at which the kick ends, not a duration.
    client->dmgkicktime = level.level_time + STAGGER_TIME;
    return recoiling_muzzle(player, LAUNCHER_OFFSET, RECOIL);
}

// Four parts forward to one part up aim about 14 degrees above the line of sight. The sum is about
// 4.12 long, so it is normalized to leave a pure direction.
Vec3 lobbed(const Muzzle& muzzle)
{
    return normalized(muzzle.up + muzzle.forward * 4);
}

// Power armor may have used the cells up during the charging.
void weapon_bfg_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_CHARGE) {
        begin_charging(player);
    } else if (!has_ammo_for_shot(player)) {
        // The gun must still move on, or it would stay on the shot frame.
        advance_gun(player);
    } else {
        const Muzzle muzzle = staggering_muzzle(player);
        fire_bfg(player, muzzle.point, muzzle.forward, shot_damage(), BALL_SPEED, RADIUS);
        finish_shot(player, muzzle, NO_FLASH);
    }
}

void weapon_nuke_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_CHARGE) {
        begin_charging(player);
        return;
    }
    const Muzzle muzzle = staggering_muzzle(player);
    // A direct hit and the blast get the same damage, both with quad already applied.
    const RocketShot nuke{.damage = shot_damage(),
                          .speed = NUKE_SPEED,
                          .radius_damage = shot_damage(),
                          .damage_radius = RADIUS};
    fire_nuke(player, muzzle.point, muzzle.forward, nuke);
    finish_shot(player, muzzle, NO_FLASH);
}

void weapon_energyvortex_fire(GameEntity* player)
{
    if (gun_frame(player) == FRAME_CHARGE) {
        // This sound stands in for the flash of the other two charging weapons, and no noise for
        // monsters is reported until the shot.
        play_shot_sound(player, CHANNEL_VOICE, "weapons/bfg__f1y.wav");
        advance_gun(player);
    } else if (!has_ammo_for_shot(player)) {
        advance_gun(player);
    } else {
        const Muzzle muzzle = recoiling_muzzle(player, LAUNCHER_OFFSET, RECOIL);
        fire_energyvortex(player, muzzle.point, lobbed(muzzle), shot_damage(), VORTEX_SPEED, RADIUS);
        finish_shot(player, muzzle, NO_FLASH);
    }
}

// It loops over two frames, of which the first costs a cell.
void weapon_vacuummaker_fire(GameEntity* player)
{
    const int frame = gun_frame(player);
    if (frame == FRAME_VACUUM_OFF || !has_ammo(player)) {
        // Skips the rest of the firing frames, from 12 to 31 when it comes from frame 11.
        set_gun_frame(player, FRAMES.fire_last);
        return;
    }
    if (frame == FRAME_VACUUM_FIRST)
        play_shot_sound(player, CHANNEL_VOICE, "vacuum.wav");
    const Muzzle muzzle = recoiling_muzzle(player, LAUNCHER_OFFSET, RECOIL);
    fire_vacuummaker(player, muzzle.point, lobbed(muzzle));
    report_shot(player, muzzle, NO_FLASH);
    advance_gun(player);

    // The frame was read before the gun advanced, so this still means the frame that has just
    // fired. If the spending here empties the gun, the check at the top stops the second frame
    // from firing.
    if (frame == FRAME_VACUUM_FIRST)
        spend_ammo_for_shot(player);
    else if (attack_held(player) && has_ammo(player))
        set_gun_frame(player, FRAME_VACUUM_FIRST);
}

} // namespace

void Weapon_BFG(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_CHARGE, FRAME_SHOT}, weapon_bfg_fire);
}

void Weapon_Nuke(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_CHARGE, FRAME_SHOT}, weapon_nuke_fire);
}

void Weapon_EnergyVortex(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_CHARGE, FRAME_SHOT}, weapon_energyvortex_fire);
}

void Weapon_VacuumMaker(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_VACUUM_FIRST, FRAME_VACUUM_LAST, FRAME_VACUUM_OFF},
                   weapon_vacuummaker_fire);
}
