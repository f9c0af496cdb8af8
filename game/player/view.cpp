/*
 * Works out a player's view for one frame: the angles and place of the eye, and the pose of the
 * view weapon. advance_bob comes first, since it moves the stride on and returns the Bob that the
 * other two take. SV_CalcGunOffset reads the view angles that SV_CalcViewOffset replaces for a
 * dead player or a chase camera, so it belongs after it. Kicks from damage and landings are kept
 * as an end time and a strength.
 */
#include "game/player/view.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/player/animation.h"

#include <algorithm>

namespace {

// In units a second.
constexpr float SLOWEST_BOBBING = 5;
constexpr float WALKING_SPEED = 100;
constexpr float RUNNING_SPEED = 210;
constexpr float MISSILE_SPEED = 400;

// A crouching player takes more and heavier steps.
constexpr float DUCKED_PACE = 4;
constexpr float DUCKED_SWAY = 6;

// In units. The eye stays inside the player's box, or it could look through walls.
constexpr float HIGHEST_BOB = 6;
constexpr float WIDEST_OFFSET = 14;
constexpr float LOWEST_OFFSET = -22;
constexpr float HIGHEST_OFFSET = 30;
constexpr float DIP_PER_LANDING_KICK = 0.4F;
constexpr float MISSILE_VIEW_DISTANCE = 32;

constexpr float WIDEST_GUN_LAG = 45; // degrees of a frame's turn that the view weapon follows

// The degrees that are left of the last landing's kick.
float landing_kick(const ClientRecord* client)
{
    // Fades evenly: a kick of 20 with 0.15 of its 0.3 seconds left gives 10. Once the time has
    // passed the quotient is negative and is held at 0.
    return std::max((client->landkicktime - level.level_time) / LANDING_KICK_SECONDS, 0.0F) *
           client->landkickvalue;
}

Vec3 damage_kick(ClientRecord* client)
{
    const float left = (client->dmgkicktime - level.level_time) / DAMAGE_KICK_SECONDS;
    if (left >= 0)
        return Vec3{client->dmgpitch, 0, client->dmgroll} * left;
    client->dmgpitch = client->dmgroll = 0;
    return {};
}

Vec3 kick_angles(const GameEntity* player, const Axes& aim, const Bob& bob)
{
    ClientRecord* client = player->client;
    Vec3 kick = client->viewkickangles + damage_kick(client);
    kick[PITCH] += landing_kick(client);

    kick[PITCH] += DotProduct(player->velocity, aim.forward) * run_pitch.value();
    kick[ROLL] += DotProduct(player->velocity, aim.right) * run_roll.value();

    // Pitch sways the same way at every step, while roll changes sides.
    const float sway = bob.bobfracsin * bob.xyspeed * (is_ducked(player) ? DUCKED_SWAY : 1);
    kick[PITCH] += sway * bob_pitch.value();
    kick[ROLL] += sway * bob_roll.value() * bob.side();
    return kick;
}

Vec3 eye_offset(const GameEntity* player, const Bob& bob)
{
    const ClientRecord* client = player->client;
    const Vec3 kick = client->viewkickorigin;
    // This cap is for the stride alone; the whole height is clamped below. A fresh landing kick of
    // 40 dips the eye by 16 units.
    const float lift = std::min(bob.bobfracsin * bob.xyspeed * bob_up.value(), HIGHEST_BOB);
    const float height =
        static_cast<float>(player->eye_height) - landing_kick(client) * DIP_PER_LANDING_KICK + lift + kick.z;
    return {std::clamp(kick.x, -WIDEST_OFFSET, WIDEST_OFFSET),
            std::clamp(kick.y, -WIDEST_OFFSET, WIDEST_OFFSET),
            std::clamp(height, LOWEST_OFFSET, HIGHEST_OFFSET)};
}

void ride_missile(const GameEntity* player, GameEntity* missile)
{
    PlayerState& ps = player->client->ps;
    const Vec3 forward = forward_of(ps.viewangles);
    const Vec3 behind = missile->s.origin - forward * MISSILE_VIEW_DISTANCE;
    // The trace runs from the missile back to the wanted place, so the eye stops short at an
    // obstacle. The missile then gets the direction of the player's view at full speed, which is
    // what steers it.
    ps.pmove.origin = pack_eighths(trace_line(missile->s.origin, behind, player, CLIPMASK_SHOT).endpos);
    missile->s.angles = ps.viewangles;
    missile->velocity = forward * MISSILE_SPEED;
}

// The short way round.
float turn_between(float from, float to)
{
    // From 350 to 10 degrees the difference is -340, which becomes 20. The single correction
    // expects both angles to come from the same full turn.
    const float turn = to - from;
    return turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
}

} // namespace

void restore_first_person(ClientRecord* client)
{
    const ItemDef* weapon = client->pers.weapon;
    client->ps.gunindex = weapon && weapon->view_model_file ? gi.modelindex(weapon->view_model_file) : 0;
    client->ps.pmove.pm_flags &= ~PMFLAG_NOPREDICT;
}

Bob advance_bob(GameEntity* player)
{
    const float xyspeed = VectorLength({player->velocity.x, player->velocity.y, 0});
    float& bobmove = shared_cycles.bobmove;
    float& bobphase = player->client->bobphase;
    // Standing almost still starts the stride afresh. On the ground a step takes 4 frames above
    // 210 units a second, 8 above 100 and 16 below that; in the air bobmove stays as it was.
    if (xyspeed < SLOWEST_BOBBING)
        bobmove = bobphase = 0;
    else if (player->groundentity)
        bobmove = xyspeed > RUNNING_SPEED ? 0.25F : xyspeed > WALKING_SPEED ? 0.125F : 0.0625F;
    bobphase += bobmove;

    // At a phase of 2.5 two steps are done and bobfracsin is 1, the middle of the third.
    const float phase = bobphase * (is_ducked(player) ? DUCKED_PACE : 1);
    return {.xyspeed = xyspeed,
            .bobmove = bobmove,
            .bobcycle = truncated(phase),
            .bobfracsin = static_cast<float>(std::abs(std::sin(phase * PI)))};
}

void SV_CalcViewOffset(GameEntity* player, const Axes& aim, const Bob& bob)
{
    ClientRecord* client = player->client;
    PlayerState& ps = client->ps;
    if (player->dead_state == DEADSTATE_ALIVE) {
        ps.kick_angles = kick_angles(player, aim, bob);
    } else {
        ps.kick_angles = {};
        ps.viewangles = dead_view_angles(client);
    }

    // Stays zero behind a missile or a chase camera, because there the origin itself is moved to
    // the eye's place.
    ps.viewoffset = {};
    if (client->guidedmissile) {
        ride_missile(player, client->guidedmissile);
    } else if (!client->chasecamon) {
        ps.viewoffset = eye_offset(player, bob);
    } else if (const GameEntity* camera = client->chasecament) {
        ps.pmove.origin = pack_eighths(camera->s.origin);
        ps.viewangles = camera->s.angles;
    }
}

void SV_CalcGunOffset(GameEntity* player, const Axes& aim, const Bob& bob)
{
    ClientRecord* client = player->client;
    PlayerState& ps = client->ps;
    const float sway = bob.xyspeed * bob.bobfracsin;
    ps.gunangles = Vec3{0.005F, 0.01F * bob.side(), 0.005F * bob.side()} * sway;

    // The weapon lags behind a turn, and banks.
    for (const int axis : {PITCH, YAW, ROLL}) {
        // Measured from the present angle to the last one, so the lag points back: turning 30
        // degrees to a higher yaw gives -30, which swings the weapon by -6 and banks it by -3.
        const float lag = std::clamp(turn_between(ps.viewangles[axis], client->prevviewangles[axis]),
                                     -WIDEST_GUN_LAG, WIDEST_GUN_LAG);
        ps.gunangles[axis] += lag * 0.2F;
        if (axis == YAW)
            ps.gunangles[ROLL] += lag * 0.1F;
    }
    ps.gunoffset = aim.forward * gun_y.value() + aim.right * gun_x.value() - aim.up * gun_z.value();
}
