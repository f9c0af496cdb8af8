/*
 * The hand grenade and the trip bombs share one set of gun frames and one course of a throw. A
 * step first settles raising or changing, then moves a begun throw along, begins one, or idles.
 * For a grenade, grenadetimer is first the moment its fuse ends and, once thrown, the moment the
 * hand is free; grenadeexploded tells that it went off while held. ChangeWeapon calls in here too,
 * so that a lit grenade is not carried into the next weapon.
 */
#include "game/items/weapons/thrown.h"

#include "game/core/sound.h"
#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/trip_bomb.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"
#include "game/items/weapons/switching.h"
#include "game/player/animation.h"

namespace {

constexpr int FRAME_THROW_FIRST = 1;
constexpr int FRAME_PULL_PIN = 5;
constexpr int FRAME_HOLD = 11;
constexpr int FRAME_RELEASE = 12;
constexpr int FRAME_THROW_LAST = 15;
constexpr int FRAME_IDLE_FIRST = 16;
constexpr int FRAME_IDLE_LAST = 48;
constexpr FrameSet IDLE_PAUSES{29, 34, 39, 48};

constexpr PlayerAnimation THROW{119, 112}; // a wave, backwards
constexpr PlayerAnimation DUCKED_THROW{159, 162};

constexpr int GRENADE_DAMAGE = 125;
constexpr float GRENADE_RADIUS = 165;
constexpr float FUSE_TIME = 3;     // seconds
constexpr float FUSE_GRACE = 0.2F; // seconds added for the throw itself
constexpr float RECOVERY_TIME = 1; // seconds from a throw until the hand is free again
constexpr float SLOWEST_THROW = 400;
constexpr float FASTEST_THROW = 800; // with no fuse left

constexpr float TRIP_BOMB_ARM_DELAY = 1; // seconds

void animate_throw(GameEntity* player)
{
    if (!can_wield(player) || player->health <= 0)
        return;
    // The standing wave runs from frame 119 down to 112, so it needs the priority for reversed
    // animations; the ducked one runs forwards.
    if (is_ducked(player))
        start_animation(player, ANIMPRIORITY_ATTACK, DUCKED_THROW);
    else
        start_animation(player, ANIMPRIORITY_REVERSE, THROW);
}

// These weapons are raised and put away in one step. True when this step was spent on that.
bool step_switching(GameEntity* player)
{
    ClientRecord* client = player->client;
    // A change waits for READY, so a throw under way is finished first.
    if (client->newweapon && client->weapstate == WEAPSTATE_READY) {
        ChangeWeapon(player);
        return true;
    }
    if (client->weapstate == WEAPSTATE_ACTIVATING) {
        client->weapstate = WEAPSTATE_READY;
        // A new weapon starts at gun frame 0, and this jump to 16 passes over all the throwing
        // frames.
        set_gun_frame(player, FRAME_IDLE_FIRST);
        return true;
    }
    return false;
}

void step_idling(GameEntity* player)
{
    // After frame 48 it goes back to 16, not to 0, where the throw lies.
    if (!lingers(player, IDLE_PAUSES))
        set_gun_frame(player, gun_frame(player) < FRAME_IDLE_LAST ? gun_frame(player) + 1 : FRAME_IDLE_FIRST);
}

void begin_throw(GameEntity* player, bool has_one)
{
    if (!has_one) {
        answer_no_ammo(player);
        return;
    }
    player->client->weapstate = WEAPSTATE_FIRING;
    // cook_grenade takes 0 to mean that the fuse is not lit yet, so a leftover time would count as
    // a burning one.
    player->client->grenadetimer = 0;
    player->client->grenadeexploded = false; // mounting a turret may have cut the last throw short
    set_gun_frame(player, FRAME_THROW_FIRST);
}

void step_throwing(GameEntity* player, Think* release)
{
    ClientRecord* client = player->client;
    if (gun_frame(player) == FRAME_PULL_PIN)
        play_sound(player, CHANNEL_WEAPON, "weapons/hgrena1b.wav");
    if (gun_frame(player) == FRAME_RELEASE) {
        client->weaponhum = 0;
        release(player);
    }
    // The hand rests on frame 15 until the recovery is over. Trip bombs never set grenadetimer, so
    // it is still 0 from begin_throw and they pass at once.
    if (gun_frame(player) == FRAME_THROW_LAST && level.level_time < client->grenadetimer)
        return;

    advance_gun(player);
    // Stepping from 15 to 16 ends the throw. Clearing the timer here keeps an old recovery from
    // looking like a fuse.
    if (gun_frame(player) == FRAME_IDLE_FIRST) {
        client->grenadetimer = 0;
        client->weapstate = WEAPSTATE_READY;
    }
}

void weapon_grenade_fire(GameEntity* player, bool held)
{
    const float timer = player->client->grenadetimer - level.level_time;
    // The longer it was held, the faster it flies: 1.5 seconds left give 400 + 1.5 * 400 / 3 =
    // 600, and none left gives 800.
    const float speed = SLOWEST_THROW + (FUSE_TIME - timer) * (FASTEST_THROW - SLOWEST_THROW) / FUSE_TIME;
    const GrenadeShot grenade{
        .damage = GRENADE_DAMAGE, .speed = truncated(speed), .timer = timer, .damage_radius = GRENADE_RADIUS};
    const Muzzle muzzle = muzzle_at(player, LAUNCHER_OFFSET);
    fire_grenade2(player, muzzle.point, muzzle.forward, with_quad(grenade), held);

    spend_ammo(player, 1);
    // From here on grenadetimer is no longer the fuse, which is why the seconds left were read at
    // the top.
    player->client->grenadetimer = level.level_time + RECOVERY_TIME;
    animate_throw(player);
}

void throw_grenade(GameEntity* player)
{
    weapon_grenade_fire(player, false);
}

// The fuse burns while the arm is drawn back. True while the arm stays there.
bool cook_grenade(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (client->grenadetimer == 0) {
        client->grenadetimer = level.level_time + FUSE_TIME + FUSE_GRACE;
        client->weaponhum = gi.soundindex("weapons/hgrenc1b.wav");
    }
    // The fuse ran out in the hand. Firing moves grenadetimer on to the recovery, so without the
    // flag a player still holding the button would set off another grenade when that time came.
    if (!client->grenadeexploded && level.level_time >= client->grenadetimer) {
        client->weaponhum = 0;
        weapon_grenade_fire(player, true);
        client->grenadeexploded = true;
    }
    // The arm stays back as long as the button is held, even after the grenade has gone off.
    if (attack_held(player))
        return true;
    // Let go in time: the caller moves on to frame 12, where the grenade is thrown.
    if (!client->grenadeexploded)
        return false;
    if (level.level_time < client->grenadetimer)
        return true;

    // Jumping to frame 15 passes the release on 12, so the spent grenade is not thrown as well.
    // The recovery is over by now, and step_throwing goes on to idling in the same step.
    client->grenadeexploded = false;
    set_gun_frame(player, FRAME_THROW_LAST);
    return false;
}

// After the throw, grenadetimer runs on for the recovery.
bool holds_live_grenade(const GameEntity* player)
{
    // step_throwing leaves frame 12 in the very step that releases, so a timer running on a later
    // frame is the recovery.
    const ClientRecord* client = player->client;
    return client->grenadetimer != 0 && !client->grenadeexploded && gun_frame(player) <= FRAME_RELEASE;
}

struct TripBomb {
    // Both placing functions must keep the same signature for one pointer type to fit them.
    decltype(fire_tripbomb)* place;
    int damage;
    float radius;
};

void place_trip_bomb(GameEntity* player, const TripBomb& bomb)
{
    const Muzzle muzzle = muzzle_at(player, LAUNCHER_OFFSET);
    const auto damage = static_cast<float>(with_quad(bomb.damage));
    // A bomb that finds no place costs no ammo, but the player still makes the gesture.
    if (bomb.place(player, muzzle.point, muzzle.forward, TRIP_BOMB_ARM_DELAY, damage, bomb.radius))
        spend_ammo_for_shot(player);
    animate_throw(player);
}

void weapon_tripbomb_fire(GameEntity* player)
{
    place_trip_bomb(player, {.place = fire_tripbomb, .damage = 125, .radius = 165});
}

void weapon_lasertripbomb_fire(GameEntity* player)
{
    place_trip_bomb(player, {.place = fire_lasertripbomb, .damage = 65, .radius = 105});
}

// Trip bombs are never free: as a class's initial weapon they cannot be placed.
void step_trip_bomb(GameEntity* player, Think* place)
{
    if (step_switching(player))
        return;
    if (player->client->weapstate == WEAPSTATE_FIRING)
        step_throwing(player, place);
    else if (take_attack(player))
        begin_throw(player, player->client->ammoslot != 0 && has_ammo_for_shot(player));
    else
        step_idling(player);
}

} // namespace

void Weapon_Grenade(GameEntity* player)
{
    if (step_switching(player))
        return;
    // Only on frame 11 is the fuse tended, and while that returns true the gun stays there. On
    // other frames the throw simply goes on.
    if (player->client->weapstate == WEAPSTATE_FIRING) {
        if (gun_frame(player) != FRAME_HOLD || !cook_grenade(player))
            step_throwing(player, throw_grenade);
    } else if (player->client->turretstate == TURRET_NONE && take_attack(player)) {
        // The turret is asked about before take_attack, which uses the press up, so a press made
        // on a turret is not swallowed here.
        begin_throw(player, has_ammo(player));
    } else {
        step_idling(player);
    }
}

void Weapon_Tripbomb(GameEntity* player)
{
    step_trip_bomb(player, weapon_tripbomb_fire);
}

void Weapon_LaserTripbomb(GameEntity* player)
{
    step_trip_bomb(player, weapon_lasertripbomb_fire);
}

void set_off_held_grenade(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (holds_live_grenade(player)) {
        // Ending the fuse now leaves a timer of 0 for the grenade. The speed then comes out at
        // 800.
        client->grenadetimer = level.level_time;
        client->weaponhum = 0;
        weapon_grenade_fire(player, false);
    }
    // Cleared even when nothing was held, so that the recovery from an earlier throw does not
    // follow the player to another weapon.
    client->grenadetimer = 0;
}
