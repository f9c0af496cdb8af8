// One function for each movement type. Any think or touch may free the entity, which ends its frame there.
#include "game/core/physics.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/motion.h"
#include "game/core/pusher.h"
#include "game/core/sound.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/surroundings.h"

#include <algorithm>

namespace {

constexpr double THINK_TOLERANCE = 0.001; // seconds: sums of tenths are not exact

// A frame of friction takes a tenth of the rate times the speed, and at least as much as at STOP_SPEED.
constexpr float STOP_SPEED = 100;
// From 300 units a second a frame takes 0.1 * 300 * 6 = 180 and leaves 120. From 50 it would take
// 0.1 * 100 * 6 = 60, more than there is, so the body stops dead.
constexpr float GROUND_FRICTION = 6;
constexpr float FLYER_FRICTION = 2;
constexpr float WATER_FRICTION = 1;       // for each level of depth
constexpr float ROTATIONAL_FRICTION = 60; // degrees a second, lost every frame

constexpr float BOUNCE_REST_SPEED = 60; // upwards: a slower bounce off a floor is the last

constexpr float HOMING_RANGE = 1000;
constexpr float HOMING_AIM_HEIGHT = 16; // above a creature's origin
constexpr float HOMING_TURN = 0.2F;     // the most that the unit direction changes in a frame

constexpr float LIQUID_DRAG = 0.7F;   // of the velocity is left after a frame
// Mass and displacement share one scale: a cube of 32 units with a mass of 250 balances when it is
// half under, and one heavier than 500 sinks.
constexpr float DISPLACED_MASS = 500; // by a cube of 32 units that is all under
constexpr float SMALLEST_LIFT = 4;    // units a second: below it a body lies still at the surface
constexpr int BUOYANCY_SAMPLES = 20;
constexpr int HEAVY_MASS = 100; // from here on a floating body is heard to land and to splash

// Each axis is limited by itself, so a diagonal velocity can still be longer than the limit. The
// nested min and max stay defined even if the cvar is negative, where std::clamp would have its
// bounds crossed.
void SV_CheckVelocity(GameEntity* ent)
{
    const float limit = sv_maxvelocity.value();
    for (int axis = 0; axis < 3; ++axis)
        ent->velocity[axis] = std::max(-limit, std::min(ent->velocity[axis], limit));
}

void spin(GameEntity* ent)
{
    ent->s.angles += ent->angular_velocity * FRAME_TIME;
}

// The limit follows gravity: at 800 it is 80 units a second downwards. Callers ask before they
// slide, since the collision takes away the very speed that is tested.
bool falls_fast(const GameEntity* ent)
{
    return ent->velocity.z < -0.1F * sv_gravity.value();
}

// False when the entity was freed on the way.
bool slide(GameEntity* ent, std::uint32_t mask)
{
    SV_FlyMove(ent, FRAME_TIME, mask);
    if (!ent->inuse)
        return false;
    // SV_FlyMove leaves the linking to its caller, and the triggers have to be looked up from the
    // new position. Their touches may free the entity as well, hence the second look at inuse.
    gi.linkentity(ent);
    G_TouchTriggers(ent);
    return ent->inuse;
}

// Compares the contents noted last time with those at the origin now. The depth becomes feet or
// dry and nothing between, and it is updated even when no splash is wanted. The sound comes from
// the dry side of the surface: the old origin on the way in, the new one on the way out.
void note_liquid(GameEntity* ent, Vec3 old_origin, bool splashes)
{
    const bool was_in = ent->water_contents & CLIPMASK_LIQUID;
    ent->water_contents = point_contents(ent->s.origin);
    const bool is_in = ent->water_contents & CLIPMASK_LIQUID;
    ent->water_depth = is_in ? DEPTH_FEET : DEPTH_DRY;
    if (splashes && is_in != was_in)
        play_sound_at(is_in ? old_origin : ent->s.origin, world(), CHANNEL_AUTO, "misc/h2ohit1.wav");
}

void SV_Physics_None(GameEntity* ent)
{
    SV_RunThink(ent);
}

void SV_Physics_Noclip(GameEntity* ent)
{
    // A frame in which the think runs has no movement. That also covers a think that frees the
    // entity.
    if (!SV_RunThink(ent))
        return;
    spin(ent);
    ent->s.origin += ent->velocity * FRAME_TIME;
    gi.linkentity(ent);
}

// Prey is a living creature that can be hurt; a decoy counts whatever its health. A missile whose
// owner is a monster goes for clients alone, so it ignores decoys that are not clients. If the
// owner is gone, the missile counts as not fired by a monster. The sight tests come last, after
// the cheap ones have thrown out most candidates.
bool attracts(const GameEntity* missile, const GameEntity* other)
{
    const bool is_prey = is_creature(other) && other->takes_damage != TAKEDMG_NO && other->health > 0;
    if (other == missile->owner || !(is_prey || (other->flags & ENTFLAG_DECOY)))
        return false;
    const bool fired_by_monster = exists(missile->owner) && !missile->owner->client;
    return (other->client || !fired_by_monster) && visible(missile, other) && infront(missile, other);
}

// Turns the velocity towards the nearest thing that attracts the missile, and leaves it alone when
// there is none.
void steer_homing(GameEntity* missile)
{
    bool found = false;
    Vec3 nearest;
    for (const GameEntity* other : entities_within(missile->s.origin, HOMING_RANGE)) {
        if (!attracts(missile, other))
            continue;
        Vec3 offset = other->s.origin - missile->s.origin;
        // A decoy is aimed at by its origin. The raised aim point also goes into the distance that
        // is compared below.
        if (!(other->flags & ENTFLAG_DECOY))
            offset.z += HOMING_AIM_HEIGHT;
        if (!found || VectorLength(offset) < VectorLength(nearest))
            nearest = offset;
        found = true;
    }
    if (!found)
        return;

    Vec3 heading = missile->velocity;
    const float speed = VectorNormalize(heading);
    const Vec3 wanted = normalized(nearest);
    Vec3 change = wanted - heading;
    // The length of the difference of two unit vectors is 0.2 at about 11.5 degrees; within that
    // the missile takes the wanted direction at once. Beyond it the sum is not normalized, so a
    // sharp turn costs speed: for a target at right angles, (1, 0, 0) becomes about (0.86, 0.14,
    // 0), which is 0.87 long.
    const bool is_within_reach = VectorNormalize(change) < HOMING_TURN;
    missile->velocity = (is_within_reach ? wanted : heading + change * HOMING_TURN) * speed;
}

// Lists the exceptions, so a new type that reaches SV_Physics_Toss falls unless it is added here.
// MOVE_FALLFLOAT comes through here too while it is dry.
bool feels_gravity(MoveType type)
{
    return type != MOVE_FLY && type != MOVE_FLYMISSILE && type != MOVE_WALLBOUNCE && type != MOVE_HOMING;
}

void rebound(GameEntity* ent, const TraceResult& trace)
{
    const Vec3 normal = trace.plane.normal;
    if (ent->movetype == MOVE_WALLBOUNCE) {
        // Mirrored, then brought back to the speed before the hit, because ClipVelocity drops
        // small components and could shorten it.
        const Vec3 heading = normalized(ClipVelocity(ent->velocity, normal, 2));
        ent->s.angles = vectoangles(heading);
        ent->velocity = heading * VectorLength(ent->velocity);
        return;
    }

    const bool bounces = ent->movetype == MOVE_BOUNCE;
    // A factor of 1.5 gives back half the speed into the surface. Landing on a level floor at 200
    // downwards leaves 100 upwards and the bouncing goes on; landing at 100 leaves 50, below
    // BOUNCE_REST_SPEED, and the body comes to rest. Types that do not bounce rest on the first
    // floor they hit.
    ent->velocity = ClipVelocity(ent->velocity, normal, bounces ? 1.5F : 1);
    if (normal.z > FLOOR_NORMAL && (!bounces || ent->velocity.z < BOUNCE_REST_SPEED)) {
        set_ground(ent, trace.ent);
        ent->velocity = {};
        ent->angular_velocity = {};
    }
}

void SV_Physics_Toss(GameEntity* ent)
{
    SV_RunThink(ent);
    // A slave still thinks, but its position comes from the loop at the end of its master's frame.
    if (!ent->inuse || (ent->flags & ENTFLAG_TEAM_SLAVE))
        return;

    // Rising, or losing what it lay on, sets the body moving again. Otherwise a resting one skips
    // everything below, including gravity and the liquid check.
    if (ent->velocity.z > 0 || !exists(ent->groundentity))
        ent->groundentity = nullptr;
    if (ent->groundentity)
        return;

    const Vec3 old_origin = ent->s.origin;
    SV_CheckVelocity(ent);
    if (feels_gravity(ent->movetype))
        SV_AddGravity(ent);
    spin(ent);

    // Steering shows only in the next frame's move.
    const Vec3 move = ent->velocity * FRAME_TIME;
    if (ent->movetype == MOVE_HOMING)
        steer_homing(ent);

    const TraceResult trace = SV_PushEntity(ent, move);
    if (!ent->inuse)
        return;
    if (trace.hit())
        rebound(ent, trace);
    note_liquid(ent, old_origin, true);

    for (GameEntity* member : team_from(ent->teamchain)) {
        member->s.origin = ent->s.origin;
        gi.linkentity(member);
    }
}

// The share of a speed that a frame of friction leaves.
float left_by_friction(float speed, float rate)
{
    // Keeps the division below from being zero by zero.
    if (speed == 0)
        return 0;
    return std::max(speed - FRAME_TIME * std::max(speed, STOP_SPEED) * rate, 0.0F) / speed;
}

// Turns first, then slows each axis towards zero without passing it: 100 degrees a second goes to
// 40 and then to 0, and -100 to -40 and then to 0.
void SV_AddRotationalFriction(GameEntity* ent)
{
    spin(ent);
    for (int axis = 0; axis < 3; ++axis) {
        float& rate = ent->angular_velocity[axis];
        rate -= std::clamp(rate, -ROTATIONAL_FRICTION, ROTATIONAL_FRICTION);
    }
}

void SV_Physics_Step(GameEntity* ent)
{
    if (!ent->groundentity)
        M_CheckGround(ent);
    // Noted before the slide, because SV_FlyMove clears groundentity and sets it again only if it
    // meets a floor.
    const bool was_on_ground = ent->groundentity != nullptr;
    const bool flies = ent->flags & ENTFLAG_FLY;
    const bool swims = ent->flags & ENTFLAG_SWIM;

    SV_CheckVelocity(ent);
    if (!ent->angular_velocity.is_zero())
        SV_AddRotationalFriction(ent);

    const bool falls = !was_on_ground && !flies && !(swims && ent->water_depth > DEPTH_WAIST);
    const bool would_thud = falls && falls_fast(ent);
    if (falls && ent->water_depth == DEPTH_DRY)
        SV_AddGravity(ent);

    Vec3& velocity = ent->velocity;
    if (flies)
        velocity.z *= left_by_friction(std::abs(velocity.z), FLYER_FRICTION);
    if (swims)
        velocity.z *=
            left_by_friction(std::abs(velocity.z), WATER_FRICTION * static_cast<float>(ent->water_depth));

    if (!velocity.is_zero()) {
        // A corpse that hangs over an edge slides off it.
        if ((was_on_ground || flies || swims) && (ent->health > 0 || M_CheckBottom(ent))) {
            // One factor from the horizontal speed serves both axes, so friction slows the body
            // without turning it.
            const float left = left_by_friction(VectorLength({velocity.x, velocity.y, 0}), GROUND_FRICTION);
            velocity.x *= left;
            velocity.y *= left;
        }
        if (!slide(ent, is_monster(ent) ? CLIPMASK_MONSTER : CLIPMASK_SOLID))
            return;
        if (would_thud && ent->groundentity)
            play_sound(ent, CHANNEL_AUTO, "world/land.wav");
    }
    SV_RunThink(ent);
}

struct FloatingBody {
    Vec3 offset; // of the lowest sample from the origin
    Vec3 reach;  // from there to the highest
    Vec3 size;
};

// Gibs have no box of their own.
constexpr FloatingBody GIB_BODY{{-8, -8, -6}, {8, 8, 10}, {16, 16, 16}};

// Probes from the lowest sample upwards and stops at the first that is dry, then counts one step
// less than were wet: dry at sample 10 gives 9 / 20 = 0.45. Dry at sample 0 or 1 gives 0.
float submerged_fraction(Vec3 origin, const FloatingBody& body)
{
    constexpr float STEP = 1.0F / BUOYANCY_SAMPLES;
    for (int sample = 0; sample < BUOYANCY_SAMPLES; ++sample) {
        if (!point_in_liquid(origin + body.offset + body.reach * (STEP * static_cast<float>(sample))))
            return STEP * static_cast<float>(std::max(sample - 1, 0));
    }
    return 1;
}

// The upward speed that the liquid adds in a frame, gravity taken off.
float buoyant_lift(const GameEntity* ent)
{
    const FloatingBody body =
        ent->s.effects & EFFECT_GIB_TRAIL ? GIB_BODY : FloatingBody{ent->mins, ent->maxs, ent->size};
    const float displaced = (body.size.x / 32) * (body.size.y / 32) * (body.size.z / 32) * DISPLACED_MASS;
    if (displaced == 0)
        return 0;
    // A gib of 16 units a side displaces 0.125 * 500 = 62.5. With a mass of 50 and all under, the
    // excess is 12.5, a fifth of gravity: 16 units a second in a frame at gravity 800. A body
    // heavier than what it displaces gets a negative lift and sinks. The gravity scale is read
    // here but not reset.
    const float excess = submerged_fraction(ent->s.origin, body) * displaced - static_cast<float>(ent->mass);
    return excess / displaced * ent->gravity_scale * sv_gravity.value() * FRAME_TIME;
}

// Applies the host's change since the last call: first its shift, then its turn, which swings the
// entity's offset around the host at the same distance. The noted host origin and angles must
// match the host when the entity gets stuck, or the first frame makes it jump by the difference.
void follow_host(GameEntity* ent, const GameEntity* host)
{
    ent->s.origin += host->s.origin - ent->host_origin;
    if (host->s.angles != ent->host_angles) {
        const Vec3 turn = host->s.angles - ent->host_angles;
        const Vec3 offset = ent->s.origin - host->s.origin;
        ent->s.angles += turn;
        ent->s.origin = host->s.origin + forward_of(vectoangles(offset) + turn) * VectorLength(offset);
    }
    spin(ent);
    ent->velocity = host->velocity;
    ent->host_angles = host->s.angles;
    ent->host_origin = host->s.origin;
    gi.linkentity(ent);
}

void SV_Physics_Stuck(GameEntity* ent)
{
    // The new type counts from the next frame, since G_RunEntity has already chosen this one's
    // function. A host that never moves by physics is not followed.
    if (!exists(ent->host))
        ent->movetype = MOVE_TOSS;
    else if (ent->host->movetype != MOVE_NONE)
        follow_host(ent, ent->host);
    SV_RunThink(ent);
}

} // namespace

bool SV_RunThink(GameEntity* ent)
{
    // A time of zero or less means that no think is set. The tolerance matters because ten tenths
    // added up as doubles fall just short of 1, and a think due at 1 would wait a frame longer.
    if (ent->think_time <= 0 || ent->think_time > level.level_time + THINK_TOLERANCE)
        return true;
    // Cleared before the call, so that the think can set its own next time.
    ent->think_time = 0;
    if (!ent->think)
        gi.error("NULL ent->think");
    ent->think(ent);
    return false;
}

void SV_AddGravity(GameEntity* ent)
{
    ent->velocity.z -= ent->gravity_scale * sv_gravity.value() * FRAME_TIME;
    ent->gravity_scale = 1;
}

void SV_Physics_FallFloat(GameEntity* ent)
{
    SV_CheckVelocity(ent);
    if (ent->water_depth == DEPTH_DRY) {
        // Runs the think itself, so returning here keeps it from running twice.
        SV_Physics_Toss(ent);
        return;
    }

    const float lift = buoyant_lift(ent);
    // Drag comes before the lift, so a steady lift settles at lift / 0.3: with 16 a frame the body
    // rises at about 53 units a second.
    ent->velocity *= LIQUID_DRAG;
    if (std::abs(lift) > SMALLEST_LIFT)
        ent->velocity.z += lift;

    if (!ent->velocity.is_zero()) {
        const Vec3 old_origin = ent->s.origin;
        const bool is_heavy = ent->mass >= HEAVY_MASS;
        const bool would_thud = is_heavy && ent->groundentity && falls_fast(ent);
        if (!slide(ent, CLIPMASK_SHOT))
            return;
        if (would_thud && ent->groundentity)
            play_sound(ent, CHANNEL_AUTO, "world/land.wav");
        // This sends a body that has left the liquid to the dry branch in the next frame. Light
        // bodies cross the surface silently.
        note_liquid(ent, old_origin, is_heavy);
    }
    gi.linkentity(ent);
    SV_RunThink(ent);
}

void G_RunEntity(GameEntity* ent)
{
    if (ent->prethink) {
        ent->prethink(ent);
        if (!ent->inuse)
            return;
    }

    // Read after the prethink, so a type that it changes counts in this very frame. Every movement
    // type that can get here needs a case, since the default is an error.
    switch (ent->movetype) {
    case MOVE_NONE:
        return SV_Physics_None(ent);
    case MOVE_NOCLIP:
        return SV_Physics_Noclip(ent);
    case MOVE_PUSH:
    case MOVE_STOP:
        return SV_Physics_Pusher(ent);
    case MOVE_STEP:
        return SV_Physics_Step(ent);
    case MOVE_FLY:
    case MOVE_TOSS:
    case MOVE_FLYMISSILE:
    case MOVE_BOUNCE:
    case MOVE_WALLBOUNCE:
    case MOVE_HOMING:
        return SV_Physics_Toss(ent);
    case MOVE_FALLFLOAT:
        return SV_Physics_FallFloat(ent);
    case MOVE_STUCK:
        return SV_Physics_Stuck(ent);
    default:
        gi.error("SV_Physics: bad movetype %i", ent->movetype);
    }
}
