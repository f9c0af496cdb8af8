// Everything that a team moves in a frame is noted first, so that a block can put it all back, newest first.
#include "game/core/pusher.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/motion.h"
#include "game/core/physics.h"

namespace {

struct PushRecord {
    GameEntity* ent;
    Vec3 origin;
    Vec3 angles;
    std::int16_t delta_yaw; // of a player's view
};

PushRecord pushed[MAX_EDICTS];
int pushed_count = 0;

void note_position(GameEntity* ent)
{
    if (pushed_count == MAX_EDICTS)
        gi.error("pushed_p > &pushed[MAX_EDICTS], memory corrupted");
    const std::int16_t delta_yaw = ent->client ? ent->client->ps.pmove.delta_angles[YAW] : std::int16_t{};
    pushed[pushed_count++] = {ent, ent->s.origin, ent->s.angles, delta_yaw};
}

void put_everything_back()
{
    while (pushed_count > 0) {
        const auto& [ent, origin, angles, delta_yaw] = pushed[--pushed_count];
        if (!ent->inuse)
            continue;
        ent->s.origin = origin;
        ent->s.angles = angles;
        if (ent->client)
            ent->client->ps.pmove.delta_angles[YAW] = delta_yaw;
        gi.linkentity(ent);
    }
}

bool can_be_pushed(const GameEntity* ent)
{
    const MoveType type = ent->movetype;
    const bool is_linked = ent->area.prev != nullptr;
    return is_linked && type != MOVE_PUSH && type != MOVE_STOP && type != MOVE_NONE && type != MOVE_NOCLIP;
}

bool overlaps(const GameEntity* ent, Vec3 mins, Vec3 maxs)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (ent->absmin[axis] >= maxs[axis] || ent->absmax[axis] <= mins[axis])
            return false;
    }
    return true;
}

// Takes the entity along with the pusher. False when there is no room for it, moved or unmoved.
bool carry(GameEntity* ent, const GameEntity* pusher, Vec3 move, Vec3 turn)
{
    note_position(ent);
    if (ent->client) {
        std::int16_t& delta_yaw = ent->client->ps.pmove.delta_angles[YAW];
        delta_yaw = static_cast<std::int16_t>(delta_yaw + pack_angle(turn[YAW]));
    }

    ent->s.origin += move;
    const Axes axes = AngleVectors(-turn);
    const Vec3 offset = ent->s.origin - pusher->s.origin;
    const Vec3 turned{DotProduct(offset, axes.forward), -DotProduct(offset, axes.right),
                      DotProduct(offset, axes.up)};
    ent->s.origin += turned - offset;

    if (ent->groundentity != pusher)
        ent->groundentity = nullptr;
    if (!SV_TestEntityPosition(ent)) {
        gi.linkentity(ent);
        return true;
    }

    // A rider that is brushed off by a wall can stay where it was.
    ent->s.origin -= move;
    if (SV_TestEntityPosition(ent))
        return false;
    --pushed_count;
    return true;
}

// Returns the obstacle, or null when the pusher and all in its way have moved.
GameEntity* SV_Push(GameEntity* pusher, Vec3 move, Vec3 turn)
{
    // Clients predict their riding in eighths of a unit.
    move = {SnapToEights(move.x), SnapToEights(move.y), SnapToEights(move.z)};
    const Vec3 mins = pusher->absmin + move;
    const Vec3 maxs = pusher->absmax + move;

    note_position(pusher);
    pusher->s.origin += move;
    pusher->s.angles += turn;
    gi.linkentity(pusher);

    for (GameEntity* ent : all_entities()) {
        if (ent == world() || !can_be_pushed(ent))
            continue;
        const bool rides = ent->groundentity == pusher;
        if (!rides && !(overlaps(ent, mins, maxs) && SV_TestEntityPosition(ent)))
            continue;
        if ((rides || pusher->movetype == MOVE_PUSH) && carry(ent, pusher, move, turn))
            continue;
        put_everything_back();
        return ent;
    }

    for (int index = pushed_count - 1; index >= 0; --index) {
        if (pushed[index].ent->inuse)
            G_TouchTriggers(pushed[index].ent);
    }
    return nullptr;
}

// Thinks end moves, so they wait for the frame that was lost.
void hold_up_team(GameEntity* master)
{
    for (GameEntity* member : team_from(master)) {
        if (member->think_time > 0)
            member->think_time += FRAME_TIME;
    }
}

} // namespace

void SV_Physics_Pusher(GameEntity* ent)
{
    if (ent->flags & ENTFLAG_TEAM_SLAVE)
        return;

    pushed_count = 0;
    for (GameEntity* member : team_from(ent)) {
        if (member->velocity.is_zero() && member->angular_velocity.is_zero())
            continue;
        if (GameEntity* obstacle =
                SV_Push(member, member->velocity * FRAME_TIME, member->angular_velocity * FRAME_TIME)) {
            hold_up_team(ent);
            if (member->blocked)
                member->blocked(member, obstacle);
            return;
        }
    }

    for (GameEntity* member : team_from(ent))
        SV_RunThink(member);
}
