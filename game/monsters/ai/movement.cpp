#include "game/monsters/ai/movement.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/surroundings.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float STEP_HEIGHT = 18;
constexpr float SMALL_STEP_HEIGHT = 1;
constexpr float CLIMB_RATE = 8; // units a step, in the air or in water

// A flyer keeps between these heights above a player.
constexpr float LOWEST_HOVER = 30;
constexpr float HIGHEST_HOVER = 40;

// The direction search knows eight directions.
constexpr int DIRECTIONS = 8;
constexpr float DIRECTION_ANGLE = 45;
constexpr float LEVEL_WITH_GOAL = 10; // units along an axis that are not worth a step

bool flies_or_swims(const GameEntity* self)
{
    return self->flags & (ENTFLAG_FLY | ENTFLAG_SWIM);
}

bool can_step(const GameEntity* self)
{
    return self->groundentity || flies_or_swims(self);
}

Vec3 stride(float yaw, float dist)
{
    return {cos_degrees(yaw) * dist, sin_degrees(yaw) * dist, 0};
}

bool is_harmful_spot(const GameEntity* self, Vec3 origin)
{
    return harmful_liquids(self) & point_contents(feet_at(self, origin));
}

bool is_surfaced_swimmer(const GameEntity* self)
{
    return (self->flags & ENTFLAG_SWIM) && self->water_depth < DEPTH_WAIST;
}

float climb_towards_goal(GameEntity* self)
{
    if (!exists(self->goalentity))
        self->goalentity = self->enemy;
    const float above = self->s.origin.z - self->goalentity->s.origin.z;
    if (!is_player(self->goalentity))
        return -std::clamp(above, -CLIMB_RATE, CLIMB_RATE);
    if (above > HIGHEST_HOVER)
        return -CLIMB_RATE;
    return above < LOWEST_HOVER && !is_surfaced_swimmer(self) ? CLIMB_RATE : 0;
}

bool shuns_spot(const GameEntity* self, Vec3 origin)
{
    const bool keeps_dry =
        (self->flags & ENTFLAG_FLY) && self->water_depth == DEPTH_DRY && self->movetype != MOVE_FALLFLOAT;
    return (keeps_dry && point_in_liquid(feet_at(self, origin))) ||
           (is_surfaced_swimmer(self) && is_harmful_spot(self, origin));
}

// With an enemy it tries to gain the right height on the way, and failing that to go level.
bool glide(GameEntity* self, Vec3 move)
{
    for (bool climbs = has_enemy(self);; climbs = false) {
        const Vec3 end = self->s.origin + move + Vec3{0, 0, climbs ? climb_towards_goal(self) : 0};
        const TraceResult way = trace_entity(self, self->s.origin, end, CLIPMASK_MONSTER);
        if (shuns_spot(self, way.endpos))
            return false;
        if (!way.hit() && !way.allsolid && !way.startsolid) {
            self->s.origin = way.endpos;
            return true;
        }
        if (!climbs)
            return false;
    }
}

// Lowers the box onto the spot from a step above it to a step below it. Nothing when there is no room.
std::optional<TraceResult> feel_for_floor(const GameEntity* self, Vec3 spot)
{
    const Vec3 step{0, 0, has_ai_flag(self, AIFLAG_SMALL_STEPS) ? SMALL_STEP_HEIGHT : STEP_HEIGHT};
    TraceResult floor = trace_entity(self, spot + step, spot - step, CLIPMASK_MONSTER);
    if (floor.startsolid && !floor.allsolid)
        floor = trace_entity(self, spot, spot - step, CLIPMASK_MONSTER);
    if (floor.allsolid || floor.startsolid)
        return std::nullopt;
    return floor;
}

bool tread(GameEntity* self, Vec3 move)
{
    const Vec3 old_origin = self->s.origin;
    const std::optional<TraceResult> floor = feel_for_floor(self, old_origin + move);
    if (!floor || (self->water_depth == DEPTH_DRY && is_harmful_spot(self, floor->endpos)))
        return false;

    // One that has already lost its footing may go on; any other keeps away from edges.
    const bool is_adrift = (self->flags & ENTFLAG_PARTIAL_GROUND) || self->movetype == MOVE_FALLFLOAT;
    if (!floor->hit()) {
        if (is_adrift) {
            self->s.origin += move;
            self->groundentity = nullptr;
        }
        return is_adrift;
    }

    self->s.origin = floor->endpos;
    if (!M_CheckBottom(self)) {
        if (!is_adrift)
            self->s.origin = old_origin;
        return is_adrift;
    }
    self->flags &= ~ENTFLAG_PARTIAL_GROUND;
    set_ground(self, floor->ent);
    return true;
}

// Leaves linking to the caller, who may still take the step back.
bool SV_movestep(GameEntity* self, Vec3 move)
{
    return flies_or_swims(self) ? glide(self, move) : tread(self, move);
}

void arrive(GameEntity* self)
{
    gi.linkentity(self);
    G_TouchTriggers(self);
}

// True when the way is open, even if this frame is spent on turning towards it.
bool SV_StepDirection(GameEntity* self, float yaw, float dist)
{
    if (!self->inuse)
        return true;
    self->goal_yaw = yaw;
    M_ChangeYaw(self);

    const Vec3 old_origin = self->s.origin;
    const bool is_open = SV_movestep(self, stride(yaw, dist));
    if (is_open) {
        self->monster.ai_flags &= ~AIFLAG_PATH_BLOCKED;
        if (!FacingIdeal(self))
            self->s.origin = old_origin;
    }
    arrive(self);
    return is_open;
}

// Whether the two boxes, each grown by the step, overlap: a gap of up to two steps counts as reached.
bool SV_CloseEnough(const GameEntity* self, const GameEntity* goal, float dist)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (goal->absmin[axis] - dist > self->absmax[axis] + dist ||
            goal->absmax[axis] + dist < self->absmin[axis] - dist)
            return false;
    }
    return true;
}

void SV_FixCheckBottom(GameEntity* self)
{
    self->flags |= ENTFLAG_PARTIAL_GROUND;
}

// One search for a way on. Turning around is its last resort.
struct DirectionSearch {
    GameEntity* self;
    float dist;
    float turnaround;

    bool step(float yaw) const { return yaw != turnaround && SV_StepDirection(self, yaw, dist); }

    bool step_towards(Vec3 way) const
    {
        // An axis with no way to go gets the one direction that step() never takes.
        const bool along_x = std::abs(way.x) > LEVEL_WITH_GOAL;
        const bool along_y = std::abs(way.y) > LEVEL_WITH_GOAL;
        float first = !along_x ? turnaround : way.x > 0 ? 0.0F : 180.0F;
        float second = !along_y ? turnaround : way.y > 0 ? 90.0F : 270.0F;

        if (along_x && along_y) {
            const float diagonal = way.x > 0 ? (way.y > 0 ? 45.0F : 315.0F) : (way.y > 0 ? 135.0F : 225.0F);
            if (step(diagonal))
                return true;
        }
        if (random_below(2) || truncated(std::abs(way.y)) > truncated(std::abs(way.x)))
            std::swap(first, second);
        return step(first) || step(second);
    }

    bool step_anywhere() const
    {
        const bool counts_up = random_below(2);
        for (int tried = 0; tried < DIRECTIONS; ++tried) {
            if (step(DIRECTION_ANGLE * static_cast<float>(counts_up ? tried : DIRECTIONS - 1 - tried)))
                return true;
        }
        return SV_StepDirection(self, turnaround, dist);
    }
};

bool family_finds_a_way(GameEntity* self, float dist)
{
    return self->inuse && self->health > 0 && self->monster.path_blocked &&
           self->monster.path_blocked(self, dist);
}

void SV_NewChaseDir(GameEntity* self, const GameEntity* goal, float dist)
{
    if (!exists(goal))
        return;
    const float old_yaw = anglemod(std::trunc(self->goal_yaw / DIRECTION_ANGLE) * DIRECTION_ANGLE);
    const DirectionSearch search{self, dist, anglemod(old_yaw - 180)};
    if (search.step_towards(goal->s.origin - self->s.origin) || family_finds_a_way(self, dist) ||
        SV_StepDirection(self, old_yaw, dist) || search.step_anywhere() || !self->inuse)
        return;

    self->goal_yaw = old_yaw;
    if (!M_CheckBottom(self))
        SV_FixCheckBottom(self);
}

} // namespace

bool M_walkmove(GameEntity* self, float yaw, float dist)
{
    if (!can_step(self))
        return false;
    const bool moved = SV_movestep(self, stride(yaw, dist));
    if (moved)
        arrive(self);
    self->monster.ai_flags &= ~AIFLAG_PATH_BLOCKED;
    return moved;
}

void M_MoveToGoal(GameEntity* self, float dist)
{
    if (!can_step(self) || (has_enemy(self) && SV_CloseEnough(self, self->enemy, dist)))
        return;

    // Looking for a new direction now and then is what makes it weave, and follow a goal that moves.
    const bool keeps_course = random_below(4) != 1 || has_ai_flag(self, AIFLAG_RUSHING);
    if (keeps_course && SV_StepDirection(self, self->goal_yaw, dist))
        return;

    if (has_ai_flag(self, AIFLAG_PATH_BLOCKED))
        self->monster.ai_flags &= ~AIFLAG_PATH_BLOCKED;
    else if (self->inuse)
        SV_NewChaseDir(self, self->goalentity, dist);
}

void M_ChangeYaw(GameEntity* self)
{
    const float current = anglemod(self->s.angles[YAW]);
    if (current == self->goal_yaw)
        return;

    float turn = self->goal_yaw - current;
    if (turn >= 180)
        turn -= 360;
    else if (turn <= -180)
        turn += 360;
    turn = turn > 0 ? std::min(turn, self->turn_speed) : std::max(turn, -self->turn_speed);
    self->s.angles[YAW] = anglemod(current + turn);
}

void turn_towards(GameEntity* self, float yaw)
{
    self->goal_yaw = yaw;
    if (!has_ai_flag(self, AIFLAG_BLIND_FIRE))
        M_ChangeYaw(self);
}

void snap_to_yaw(GameEntity* self, float yaw)
{
    self->s.angles[YAW] = self->goal_yaw = yaw;
}

bool FacingIdeal(const GameEntity* self)
{
    constexpr float TOLERANCE = 45;
    const float off = anglemod(self->s.angles[YAW] - self->goal_yaw);
    return off <= TOLERANCE || off >= 360 - TOLERANCE;
}

bool M_CheckBottom(const GameEntity* self)
{
    const Vec3 low = self->s.origin + self->mins;
    const Vec3 high = self->s.origin + self->maxs;
    const Vec3 corners[] = {low, {low.x, high.y, low.z}, {high.x, low.y, low.z}, {high.x, high.y, low.z}};

    const auto is_on_rock = [](Vec3 corner) {
        return point_contents(corner - Vec3{0, 0, 1}) == CONTENT_SOLID;
    };
    if (std::ranges::all_of(corners, is_on_rock))
        return true;

    const auto floor_under = [self](Vec3 point) {
        return trace_line(point, point - Vec3{0, 0, 2 * STEP_HEIGHT}, self, CLIPMASK_MONSTER);
    };
    const TraceResult middle = floor_under((corners[0] + corners[3]) * 0.5F);
    return middle.hit() && std::ranges::all_of(corners, [&](Vec3 corner) {
               const TraceResult floor = floor_under(corner);
               return floor.hit() && middle.endpos.z - floor.endpos.z <= STEP_HEIGHT;
           });
}
