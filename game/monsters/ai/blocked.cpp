/*
 * Finds something useful for a monster to do when its way is barred, and does it at once. A check
 * that returns false leaves the caller free to try the next. Traces supply the geometry: ahead for
 * a clear path or a wall, downwards for a lift or a landing. A jump lasts several frames: the
 * take-off callbacks stamp time_mark, and monster_jump_wait_land then holds the animation until
 * the ground or the time limit ends it.
 */
#include "game/monsters/ai/blocked.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/dodging.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/senses.h"

namespace {

constexpr Vec3 DRAIN_MUZZLE{24, 0, 6};
constexpr float DRAIN_RANGE = 256;
constexpr float DRAIN_PITCH = 30; // degrees up or down
constexpr float DRAIN_INSET = 8;  // from the victim's top and bottom

constexpr float DEEPEST_LIFT_SHAFT = 384;

constexpr std::uint32_t LANDING_MASK = CLIPMASK_MONSTER | CLIPMASK_LIQUID;
constexpr float SAME_FLOOR = 16; // a difference in height that is not worth a jump
constexpr float JUMP_LENGTH = 48;
constexpr float SHORTEST_DROP = 24;
constexpr float DEEPEST_BELOW_ENEMY = 32;
constexpr float FLAT_FLOOR_NORMAL = 0.9F;
constexpr float WALL_REACH = 64;
constexpr float LONGEST_JUMP = 3; // seconds

bool parasite_drain_attack_ok(Vec3 start, Vec3 end)
{
    if (distance_between(start, end) > DRAIN_RANGE)
        return false;
    // A pitch below -180 is brought back by a full turn: -350 becomes 10 and passes, while -300
    // becomes 60 and fails.
    const float pitch = vectoangles(start - end)[PITCH];
    return std::abs(pitch < -180 ? pitch + 360 : pitch) <= DRAIN_PITCH;
}

Vec3 point_ahead(const GameEntity* self, float dist)
{
    return self->s.origin + forward_of(self->s.angles) * dist;
}

bool met_a_surface(const TraceResult& trace)
{
    // A trace that begins inside something solid does not show where a surface lies, so it counts
    // as a miss.
    return trace.hit() && !trace.allsolid && !trace.startsolid;
}

bool is_lift(const GameEntity* ent)
{
    return ent && std::string_view(or_empty(ent->classname)).starts_with("func_pla");
}

GameEntity* lift_at_hand(const GameEntity* self, float dist)
{
    // The lift underfoot comes first, since blocked_checkplat tells riding from calling by
    // comparing this result with groundentity.
    if (is_lift(self->groundentity))
        return self->groundentity;
    const Vec3 ahead = point_ahead(self, dist);
    const TraceResult floor =
        trace_line(ahead, ahead - Vec3{0, 0, DEEPEST_LIFT_SHAFT}, self, CLIPMASK_MONSTER);
    return met_a_surface(floor) && is_lift(floor.ent) ? floor.ent : nullptr;
}

void face_wall(GameEntity* self)
{
    const TraceResult wall =
        trace_line(self->s.origin, point_ahead(self, WALL_REACH), self, CLIPMASK_MONSTER);
    if (!met_a_surface(wall))
        return;
    // The wall's normal points back towards the monster, so the opposite yaw faces the wall: a
    // normal at 270 gives 450, which wraps to 90.
    const float yaw = vectoyaw(wall.plane.normal) + 180;
    self->goal_yaw = yaw > 360 ? yaw - 360 : yaw;
    M_ChangeYaw(self);
}

TraceResult probe_landing(const GameEntity* self, Vec3 spot, float top, float bottom)
{
    return trace_line({spot.x, spot.y, top}, {spot.x, spot.y, bottom}, self, LANDING_MASK);
}

bool is_firm(const TraceResult& landing)
{
    // The probe stops at liquid as well as at solid ground, and the contents tell which it met.
    // Water over a floor is met first and rules the jump out.
    return met_a_surface(landing) && (landing.contents & CLIPMASK_SOLID);
}

bool can_jump_down(const GameEntity* self, float max_down)
{
    const Vec3 spot = point_ahead(self, JUMP_LENGTH);
    if (trace_entity(self, self->s.origin, spot, CLIPMASK_MONSTER).hit())
        return false;
    // With feet at 100 and a max_down of 256 the probe ends at -157. A floor at 60 is a drop of
    // 40, which is enough, and with the enemy's feet at 80 it lies 20 below them, within the 32
    // allowed. A floor at 40 would lie 40 below them and is refused.
    const TraceResult landing = probe_landing(self, spot, spot.z, self->absmin.z - max_down - 1);
    return is_firm(landing) && self->absmin.z - landing.endpos.z >= SHORTEST_DROP &&
           self->enemy->absmin.z - landing.endpos.z <= DEEPEST_BELOW_ENEMY &&
           landing.plane.normal.z >= FLAT_FLOOR_NORMAL;
}

bool can_jump_up(const GameEntity* self, float max_up)
{
    // The probe falls from max_up above the head to the monster's origin. With feet at 0, origin
    // at 24, head at 56 and max_up 40 it runs from 96 to 24: a ledge at 32 passes, one at 48 is
    // too high.
    const TraceResult landing =
        probe_landing(self, point_ahead(self, JUMP_LENGTH), self->absmax.z + max_up, self->s.origin.z);
    return is_firm(landing) && landing.endpos.z - self->absmin.z <= max_up;
}

// Also squares up to a ledge that it is going to jump onto.
bool blocked_checkjump(GameEntity* self, float max_down, float max_up)
{
    if (!has_enemy(self))
        return false;
    const float enemy_above = self->enemy->absmin.z - self->absmin.z;
    // Feet are compared with feet, and 16 units either way count as the same floor. A limit of 0
    // rules out jumps in that direction.
    if (enemy_above < -SAME_FLOOR)
        return max_down != 0 && can_jump_down(self, max_down);
    if (enemy_above <= SAME_FLOOR || max_up == 0 || !can_jump_up(self, max_up))
        return false;
    face_wall(self);
    return true;
}

void monster_jump_start(GameEntity* self)
{
    self->time_mark = level.level_time;
}

bool monster_jump_finished(const GameEntity* self)
{
    return level.level_time - self->time_mark > LONGEST_JUMP;
}

void take_off(GameEntity* self, float forward_speed, float upward_speed)
{
    monster_jump_start(self);
    const Axes axes = AngleVectors(self->s.angles);
    self->velocity += axes.forward * forward_speed + axes.up * upward_speed;
}

} // namespace

bool blocked_checkshot(GameEntity* self)
{
    if (!has_enemy(self) || !is_player(self->enemy) || random_fraction() < 0.25F + 0.05F * skill.value())
        return false;
    if (!is_class(self, "monster_parasite") || !drain_reaches_enemy(self))
        return false;
    if (drain_line_is_clear(self))
        return false;
    attack_though_blocked(self);
    return true;
}

bool blocked_checkplat(GameEntity* self, float dist)
{
    if (!has_enemy(self))
        return false;
    const bool wants_up = self->enemy->absmin.z >= self->absmax.z;
    const bool wants_down = self->enemy->absmax.z <= self->absmin.z;
    GameEntity* lift = wants_up || wants_down ? lift_at_hand(self, dist) : nullptr;
    if (!lift || !lift->use)
        return false;

    // It starts a lift that it stands on, and calls one that waits at the other end.
    const bool is_aboard = self->groundentity == lift;
    // Going up aboard, or going down from outside, needs the lift at the bottom; going down
    // aboard, or going up from outside, needs it at the top. A lift in motion matches neither and
    // is left alone.
    if (lift->mover.phase != (is_aboard == wants_up ? MOVERSTATE_BOTTOM : MOVERSTATE_TOP))
        return false;
    lift->use(lift, self, self);
    return true;
}

bool blocked_shoot(GameEntity* self, float)
{
    return blocked_checkshot(self);
}

bool blocked_shoot_or_ride(GameEntity* self, float dist)
{
    return blocked_checkshot(self) || blocked_checkplat(self, dist);
}

bool jump_if_it_helps(GameEntity* self, const Jumps& jumps)
{
    if (!blocked_checkjump(self, jumps.max_down, jumps.max_up))
        return false;
    monster_done_dodge(self);
    // A jump plays frames of the run that it breaks off and takes off a few frames in, so it starts at its
    // first frame whatever frame the run had reached.
    restart_move(self, self->enemy->s.origin.z > self->s.origin.z ? jumps.up : jumps.down);
    return true;
}

void monster_jump_now(GameEntity* self)
{
    take_off(self, 100, 300);
}

void monster_jump_high(GameEntity* self)
{
    take_off(self, 200, 450);
}

void monster_jump_wait_land(GameEntity* self)
{
    // The time limit frees a monster that finds no ground to stand on. Until then pending_frame
    // names the present frame again, so the animation stays where it is.
    const bool is_over = self->groundentity || monster_jump_finished(self);
    self->monster.pending_frame = is_over ? self->s.frame + 1 : self->s.frame;
}

void attack_though_blocked(GameEntity* self)
{
    // The flag is up just for the length of this call, so the attack callback can tell a blocked
    // attack from an ordinary one.
    self->monster.ai_flags |= AIFLAG_PATH_BLOCKED;
    if (self->monster.attack)
        self->monster.attack(self);
    self->monster.ai_flags &= ~AIFLAG_PATH_BLOCKED;
}

Vec3 drain_start(const GameEntity* self)
{
    return point_on(self, DRAIN_MUZZLE);
}

bool drain_reaches_enemy(const GameEntity* self)
{
    if (!has_enemy(self))
        return false;
    const GameEntity* enemy = self->enemy;
    // These are offsets from the enemy's origin: for a box from -24 to 32 they are 0, 24 and -16.
    // One within range and pitch is enough.
    for (const float height : {0.0F, enemy->maxs.z - DRAIN_INSET, enemy->mins.z + DRAIN_INSET}) {
        if (parasite_drain_attack_ok(drain_start(self), enemy->s.origin + Vec3{0, 0, height}))
            return true;
    }
    return false;
}

bool drain_line_is_clear(const GameEntity* self)
{
    return has_enemy(self) &&
           trace_line(drain_start(self), self->enemy->s.origin, self, CLIPMASK_SHOT).ent == self->enemy;
}
