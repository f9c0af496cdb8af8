#include "game/monsters/ai/pursuit.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/senses.h"
#include "game/player/trail.h"

namespace {

constexpr float SEARCH_LEAD = 5;    // seconds from a lead to the start of the search
constexpr float SEARCH_LENGTH = 20; // seconds
constexpr float DETOUR_WIDTH = 16;  // units to either side

// Clears the flag, and tells whether it was set.
bool take_flag(GameEntity* self, std::uint32_t flag)
{
    const bool was_set = has_ai_flag(self, flag);
    self->monster.ai_flags &= ~flag;
    return was_set;
}

bool pick_up_trail(GameEntity* self)
{
    const GameEntity* marker =
        take_flag(self, AIFLAG_CHASE_LAST_SEEN) ? PlayerTrail_PickFirst(self) : PlayerTrail_PickNext(self);
    if (!marker)
        return false;
    self->monster.last_seen_at = marker->s.origin;
    self->monster.trail_stamp = marker->time_mark;
    snap_to_yaw(self, marker->s.angles[YAW]);
    return true;
}

// True when last_seen_at is a point that it has not headed for before.
bool choose_point(GameEntity* self)
{
    MonsterInfo& monster = self->monster;
    if (!has_ai_flag(self, AIFLAG_SIGHT_LOST)) {
        monster.ai_flags |= AIFLAG_SIGHT_LOST | AIFLAG_CHASE_LAST_SEEN;
        monster.ai_flags &= ~(AIFLAG_CHASE_NEXT | AIFLAG_CHASE_TEMP);
        return true;
    }
    if (!take_flag(self, AIFLAG_CHASE_NEXT))
        return false;

    renew_search(self);
    if (!take_flag(self, AIFLAG_CHASE_TEMP))
        return pick_up_trail(self);
    monster.last_seen_at = monster.chase_point;
    return true;
}

float free_fraction(const GameEntity* self, Vec3 end)
{
    return trace_entity(self, self->s.origin, end, CLIPMASK_PLAYER).fraction;
}

// Where the straight way is blocked and one a little to the side leads further, it goes there first.
void plan_detour(GameEntity* self)
{
    MonsterInfo& monster = self->monster;
    const float straight = free_fraction(self, monster.last_seen_at);
    if (straight >= 1)
        return;

    // The probes end halfway between the obstacle and the point.
    const float distance = distance_between(self->s.origin, monster.last_seen_at);
    const float reach = distance * (straight + 1) / 2;
    const float centre = 2 * straight / (straight + 1);
    snap_to_yaw(self, yaw_towards(self, monster.last_seen_at));
    const Axes axes = AngleVectors(self->s.angles);
    const auto point = [&](float ahead, float aside) {
        return G_ProjectSource(self->s.origin, {ahead, aside, 0}, axes);
    };

    const float left = free_fraction(self, point(reach, -DETOUR_WIDTH));
    const float right = free_fraction(self, point(reach, DETOUR_WIDTH));
    const float better = left > right ? left : right;
    if (left == right || better < centre)
        return;

    monster.chase_point = monster.last_seen_at;
    monster.ai_flags |= AIFLAG_CHASE_TEMP;
    monster.last_seen_at =
        point(better < 1 ? reach * better * 0.5F : reach, left > right ? -DETOUR_WIDTH : DETOUR_WIDTH);
    snap_to_yaw(self, yaw_towards(self, monster.last_seen_at));
}

} // namespace

void renew_search(GameEntity* self)
{
    self->monster.search_started = level.level_time + SEARCH_LEAD;
}

bool search_is_over(const GameEntity* self)
{
    const float started = self->monster.search_started;
    return started != 0 && level.level_time > started + SEARCH_LENGTH;
}

void pursue(GameEntity* self, float dist)
{
    const bool is_new_point = choose_point(self);
    const float distance = distance_between(self->s.origin, self->monster.last_seen_at);
    if (distance <= dist) {
        self->monster.ai_flags |= AIFLAG_CHASE_NEXT;
        dist = distance;
    }
    if (is_new_point)
        plan_detour(self);

    // A monster walks only towards entities, so one stands in for the point during this step.
    GameEntity* const real_goal = self->goalentity;
    GameEntity* const stand_in = G_Spawn();
    stand_in->s.origin = self->monster.last_seen_at;
    self->goalentity = stand_in;
    M_MoveToGoal(self, dist);
    G_FreeEdict(stand_in);
    if (self->inuse)
        self->goalentity = real_goal;
}
