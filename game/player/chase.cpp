/*
 * Ties a spectator's view to another player. The target is kept in chasedplayer, which
 * GetChaseTarget, ChaseNext and ChasePrev choose, and UpdateChaseCam places the spectator behind
 * it. When the target can no longer be chased, UpdateChaseCam steps on to the next, and if there
 * is none it clears the target and lets the client predict again.
 */
#include "game/player/chase.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/player/roles.h"
#include "game/player/view.h"

#include <algorithm>

namespace {

// Pitch grows downwards, so this limits how high the view climbs over a target that looks at its
// feet.
constexpr float STEEPEST_PITCH = 56; // degrees

// All in units.
constexpr float DISTANCE = 30;
constexpr float LEAST_HEIGHT = 20; // above the target's origin
constexpr float JUMP_LIFT = 16;
constexpr float WALL_CLEARANCE = 2;
constexpr float FLOOR_CLEARANCE = 6; // and the ceiling's

// Reads the target at once, so it must not be null.
bool can_chase(const GameEntity* spectator, const GameEntity* target)
{
    return target->inuse && target != spectator && !is_onlooker(target);
}

void set_target(GameEntity* spectator, GameEntity* target)
{
    spectator->client->chasedplayer = target;
    spectator->client->chaserefresh = true;
}

void step_target(GameEntity* spectator, int step)
{
    GameEntity* const old = spectator->client->chasedplayer;
    if (!old)
        return;

    GameEntity* target = old;
    // As many steps as there are slots lead back to the old target. If nobody qualifies, it is set
    // again, and the caller has to test it.
    for (int tries = 0; tries < game.maxclients; ++tries) {
        // Player slots start at 1, the remainder at 0. Adding maxclients keeps a step back from
        // going negative: from slot 1 of 8, (1 - 1 - 1 + 8) % 8 + 1 is 8.
        target = &g_edicts[(slot_of(target) - 1 + step + game.maxclients) % game.maxclients + 1];
        if (can_chase(spectator, target))
            break;
    }
    set_target(spectator, target);
}

Vec3 keep_clear(Vec3 point, Vec3 clearance, const GameEntity* target)
{
    const TraceResult trace = trace_line(point, point + clearance, target, CLIPMASK_SOLID);
    // With a ceiling 4 units above and a clearance of 6, the trace ends 4 up and the point moves 2
    // down.
    return trace.hit() ? trace.endpos - clearance : point;
}

Vec3 point_behind(const GameEntity* target)
{
    Vec3 angles = target->client->aimangles;
    angles[PITCH] = std::min(angles[PITCH], STEEPEST_PITCH);
    const Vec3 forward = normalized(forward_of(angles));
    const Vec3 eye = eye_position(target);

    Vec3 point = eye - forward * DISTANCE;
    point.z = std::max(point.z, target->s.origin.z + LEAST_HEIGHT);
    if (!target->groundentity)
        point.z += JUMP_LIFT;

    // Traced from the eye, so that a wall between target and camera stops it on the target's side.
    point = trace_line(eye, point, target, CLIPMASK_SOLID).endpos + forward * WALL_CLEARANCE;
    // Ceiling first, then floor: where there is no room for both, the floor's clearance wins.
    point = keep_clear(point, {0, 0, FLOOR_CLEARANCE}, target);
    return keep_clear(point, {0, 0, -FLOOR_CLEARANCE}, target);
}

void UpdateChaseCam(GameEntity* spectator)
{
    ClientRecord* client = spectator->client;
    if (!can_chase(spectator, client->chasedplayer))
        ChaseNext(spectator);

    const GameEntity* target = client->chasedplayer;
    // Asked again because ChaseNext may have found nobody and left the old target in place.
    if (!can_chase(spectator, target)) {
        client->chasedplayer = nullptr;
        client->ps.pmove.pm_flags &= ~PMFLAG_NOPREDICT;
        return;
    }

    spectator->s.origin = point_behind(target);
    spectator->eye_height = 0;
    // The client adds these to the angles of its own commands. With the target at a yaw of 90 and
    // the last command at 30, the delta of 60 turns the view to 90.
    client->ps.pmove.delta_angles = pack_angles(target->client->aimangles - client->resp.lastcmdangles);
    client->ps.pmove.pm_flags |= PMFLAG_NOPREDICT;
    if (target->dead_state == DEADSTATE_ALIVE) {
        client->ps.pmove.pm_type = PMTYPE_FROZEN;
        client->ps.viewangles = client->aimangles = target->client->aimangles;
    } else {
        client->ps.pmove.pm_type = PMTYPE_DEAD;
        client->ps.viewangles = dead_view_angles(target->client);
    }
    gi.linkentity(spectator);
}

} // namespace

void GetChaseTarget(GameEntity* spectator)
{
    for (GameEntity* target : active_players()) {
        if (can_chase(spectator, target)) {
            set_target(spectator, target);
            UpdateChaseCam(spectator);
            return;
        }
    }
    gi.centerprintf(spectator, "No other players to chase.");
}

void ChaseNext(GameEntity* spectator)
{
    step_target(spectator, 1);
}

void ChasePrev(GameEntity* spectator)
{
    step_target(spectator, -1);
}

void update_chasers(const GameEntity* player)
{
    for (GameEntity* spectator : active_players()) {
        if (spectator->client->chasedplayer == player)
            UpdateChaseCam(spectator);
    }
}
