/*
 * Flies a camera entity behind the player and shows the player through a double kept in
 * chasecambody. ChasecamStart spawns the camera and hangs ChasecamTrack on its prethink, which
 * steers it by velocity, or by a jump when the way is blocked. ChasecamRemove takes it down again.
 * A guided missile uses the same double, so release_body_double frees it only once both chasecamon
 * and guidedmissile are clear, and callers must clear their own mark first.
 */
#include "game/player/camera.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/monsters/ai/senses.h"
#include "game/player/animation.h"
#include "game/player/view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// All in units.
constexpr int START_DISTANCE = 20;
constexpr int RETREAT_PER_FRAME = 2;
constexpr int LONGEST_DISTANCE = 499;
constexpr float CLEARANCE = 4; // kept from walls
constexpr float CLOSE_GAP = 20;

// Sweeps a box that reaches four units to each side, so that where it stops the camera's centre
// still keeps its distance from the wall.
TraceResult sweep_camera(Vec3 from, Vec3 to, const GameEntity* player)
{
    constexpr Vec3 CORNER{CLEARANCE, CLEARANCE, CLEARANCE};
    return trace_box(from, -CORNER, CORNER, to, player, CLIPMASK_OPAQUE);
}

// Behind and above the player, as far as the walls allow.
Vec3 wanted_position(const GameEntity* player, int distance)
{
    const Axes aim = AngleVectors(player->client->aimangles);
    const Vec3 origin = player->s.origin;
    // Backwards outweighs upwards by two to one, and by four to one for a ducked player, which
    // puts the camera lower. With a level aim it sits one unit up for every two back.
    const Vec3 towards_player = normalized(aim.forward * (is_ducked(player) ? 4 : 2) - aim.up);
    const Vec3 ideal = origin - towards_player * static_cast<float>(distance);

    const TraceResult box = sweep_camera(origin, ideal, player);
    const TraceResult line = trace_line(origin, ideal, player, CLIPMASK_OPAQUE);
    // The box normally stops no later than the line. Where it claims to get further, the line's
    // end is taken instead and moved off the surface by hand.
    if (distance_between(box.endpos, origin) > distance_between(line.endpos, origin))
        return line.endpos + line.plane.normal * CLEARANCE;
    return box.endpos;
}

// The wider the gap, the faster it is closed, so that the camera glides without falling behind.
Vec3 closing_velocity(Vec3 gap)
{
    // VectorNormalize turns the local copy of the gap into a direction and returns its length. A
    // gap of 10 has the factor 4 and a speed of 40, doubled to 80 because it is close. A gap of 50
    // is held at the factor 5.2, a speed of 260.
    const float length = VectorNormalize(gap);
    const Vec3 velocity = gap * (length * std::clamp(length * 0.4F, 1.0F, 5.2F));
    return length < CLOSE_GAP ? velocity * 2 : velocity;
}

// The camera has no think: its think time only has to stay ahead of the level time, which a tenth of a second
// no longer does once the level is 2^21 s old and a float steps by a quarter. The next float then keeps it
// ahead; a younger level keeps the tenth.
void keep_think_time_ahead(GameEntity* camera)
{
    think_again(camera);
    if (camera->think_time <= level.level_time)
        camera->think_time = std::nextafter(level.level_time, std::numeric_limits<float>::infinity());
}

void ChasecamTrack(GameEntity* camera)
{
    const GameEntity* player = camera->owner;
    keep_think_time_ahead(camera);
    camera->s.angles = player->client->aimangles;

    const Vec3 goal = wanted_position(player, camera->cam_distance);
    // Gliding needs a free path for the box and a view of the player. Otherwise the camera is set
    // down at the goal, and its velocity is cleared because a noclip entity would drift on through
    // walls.
    if (!sweep_camera(camera->s.origin, goal, player).hit() && visible(camera, player)) {
        camera->velocity = closing_velocity(goal - camera->s.origin);
    } else {
        camera->s.origin = goal;
        camera->velocity = {};
    }
    // Starting from 20, a limit of 90 is reached after 35 calls. A limit that has been lowered
    // takes effect at once.
    camera->cam_distance =
        std::min(camera->cam_distance + RETREAT_PER_FRAME, player->client->chasecammaxdist);
}

} // namespace

void ChasecamStart(GameEntity* player)
{
    GameEntity* camera = G_Spawn();
    camera->classname = "chasecam";
    camera->owner = player;
    camera->movetype = MOVE_NOCLIP;
    camera->svflags = SVFLAG_NOCLIENT;
    camera->s.origin = player->s.origin;
    camera->cam_distance = START_DISTANCE;
    camera->prethink = saved<ChasecamTrack, NEEDS_PLAYER_OWNER | NEEDS_NO_THINK>;

    ClientRecord* client = player->client;
    client->chasecamon = true;
    client->chasecament = camera;
    client->ps.gunindex = 0;
    client->ps.pmove.pm_flags |= PMFLAG_NOPREDICT;
    ensure_body_double(player);
    // Needs the owner, origin and distance set above. It gives the camera its angles and first
    // movement without waiting for the prethink.
    ChasecamTrack(camera);
}

void ChasecamRemove(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (client->guidedmissile || !client->chasecamon)
        return;

    // Must be cleared before release_body_double is called, which keeps the double as long as this
    // is set.
    client->chasecamon = false;
    if (!client->turretstate)
        restore_first_person(client);
    release_body_double(player);
    // The client's pointer is emptied before the entity is freed, so nothing that runs during the
    // freeing finds it there.
    if (GameEntity* camera = std::exchange(client->chasecament, nullptr))
        G_FreeEdict(camera);
}

void Cmd_Chasecam_Toggle(GameEntity* player)
{
    if (player->movetype == MOVE_NOCLIP)
        gi.cprintf(player, PRINTLEVEL_HIGH, "You must join the game before using the Chasecam.\n");
    else if (cam_force)
        gi.cprintf(player, PRINTLEVEL_HIGH,
                   "Sorry, you must play with the chasecam (to disable this, set 'cam_force' to 0).\n");
    else if (player->dead_state != DEADSTATE_ALIVE)
        return;
    else if (player->client->chasecamon)
        ChasecamRemove(player);
    else
        ChasecamStart(player);
}

void Cmd_CamMaxDistance(GameEntity* player)
{
    const std::string_view argument = or_empty(gi.args());
    if (argument.empty()) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "The actual cam_maxdistance is: %d\n",
                   player->client->chasecammaxdist);
        return;
    }
    const int distance = parse_int(argument);
    // A number outside 1 to 499 is dropped without a message, and the old distance stays.
    if (distance < 1 || distance > LONGEST_DISTANCE)
        return;
    player->client->chasecammaxdist = distance;
    gi.cprintf(player, PRINTLEVEL_HIGH, "cam_maxdistance set to %d\n", distance);
}

void ensure_body_double(GameEntity* player)
{
    if (!player->client->chasecambody)
        player->client->chasecambody = G_Spawn();
}

void release_body_double(GameEntity* player)
{
    ClientRecord* client = player->client;
    GameEntity* body = client->chasecambody;
    if (!body || client->chasecamon || client->guidedmissile)
        return;
    // The double's client record is a separate allocation and has to be given back while the
    // entity still points to it.
    forget_body_double(client);
    G_FreeEdict(body);
}

// The player must have a double, as the pointer is used untested. Only the record is freed here;
// the entity is left to the caller.
void forget_body_double(ClientRecord* client)
{
    GameEntity* body = std::exchange(client->chasecambody, nullptr);
    // A double has no record until CheckChasecam_Viewent has run for it.
    if (body->client)
        gi.TagFree(std::exchange(body->client, nullptr));
}

void CheckChasecam_Viewent(GameEntity* player)
{
    // A respawn or a teleport rewrites the flags, and a client that predicted would pull the view back.
    player->client->ps.pmove.pm_flags |= PMFLAG_NOPREDICT;

    ensure_body_double(player);
    GameEntity* body = player->client->chasecambody;
    if (!body->client)
        body->client = static_cast<ClientRecord*>(gi.TagMalloc(sizeof(ClientRecord), MEMTAG_LEVEL));

    body->s = player->s;
    body->velocity = player->velocity;
    body->mass = player->mass;
    // Only the hidden bit follows the player, so a player who is not sent to clients has a double
    // that is not sent either. The double's other flags stay.
    body->svflags = (body->svflags & ~SVFLAG_NOCLIENT) | (player->svflags & SVFLAG_NOCLIENT);
    gi.linkentity(body);
}
