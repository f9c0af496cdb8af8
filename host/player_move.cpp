// Walking, stepping, jumping, ducking, swimming and flying. A fatal error in a callback jumps over this
// code, so nothing here may need a destructor.
#include "host/player_move.h"

#include "host/geometry.h"

#include <span>

namespace host {
namespace {

// Speeds are in units a second.
constexpr float RUN_SPEED = 300;
constexpr float DUCKED_SPEED = 100;
constexpr float SWIM_SPEED = 150;
constexpr float SINK_SPEED = 60;     // of a swimmer who does nothing
constexpr float JUMP_SPEED = 270;    // 45 units high under the usual gravity
constexpr float LIFTOFF_SPEED = 180; // a smaller push upwards leaves a player on the ground
constexpr float CRAWL_SPEED = 100;   // slower players brake as hard as at this speed, and so come to a stop

// Shares of the wanted speed gained, and of the present speed lost, in a second.
constexpr float ACCELERATION = 10;
constexpr float AIR_ACCELERATION = 1;
constexpr float GROUND_FRICTION = 6;
constexpr float WATER_FRICTION = 3;

constexpr float STEP_HEIGHT = 18;
constexpr float GROUND_REACH = 0.25f;    // how far below its feet a player finds ground
constexpr float MIN_FLOOR_NORMAL = 0.7f; // steeper slopes than about 45 degrees can't be stood on
constexpr float REBOUND = 1.001f;        // a slide leads slightly away from its surface, despite rounding
constexpr float MAX_PITCH = 89;
constexpr int MAX_SLIDES = 4;
constexpr int JUMP_UPMOVE = 10;
constexpr int WAIST_DEEP = 2;
constexpr int MSEC_PER_HOLD_TICK = 8;
constexpr float GRID = 1.0f / 8; // of packed positions and velocities

struct Posture {
    Box box;
    float eye_height;
};

constexpr Posture STANDING{{{-16, -16, -24}, {16, 16, 32}}, 22};
constexpr Posture DUCKED{{{-16, -16, -24}, {16, 16, 4}}, -2};
constexpr Posture GIBBED{{{-16, -16, 0}, {16, 16, 16}}, 8};

Vec3 unpacked(const PackedVec3& v)
{
    return {v[0] * GRID, v[1] * GRID, v[2] * GRID};
}

PackedVec3 packed(Vec3 v)
{
    const auto pack = [](float value) {
        return static_cast<std::int16_t>(std::clamp<long>(std::lround(value / GRID), INT16_MIN, INT16_MAX));
    };
    return {pack(v.x), pack(v.y), pack(v.z)};
}

Vec3 upwards(float height)
{
    return {0, 0, height};
}

bool is_floor(const TraceResult& trace)
{
    return trace.hit() && trace.plane.normal.z >= MIN_FLOOR_NORMAL;
}

struct Motion {
    Vec3 origin;
    Vec3 velocity;
    bool blocked = false;
};

class PlayerMove {
public:
    explicit PlayerMove(PlayerMoveRecord& record)
        : record_(record), state_(record.s), cmd_(record.cmd), seconds_(record.cmd.msec / 1000.0f),
          origin_(unpacked(record.s.origin)), velocity_(unpacked(record.s.velocity))
    {}

    void run()
    {
        record_.numtouch = 0;
        record_.groundentity = nullptr;
        record_.watertype = 0;
        record_.waterlevel = 0;
        look();
        take(state_.pm_type == PMTYPE_GIB ? GIBBED : state_.pm_flags & PMFLAG_DUCKED ? DUCKED : STANDING);

        if (state_.pm_type == PMTYPE_SPECTATOR)
            fly();
        else if (state_.pm_type != PMTYPE_FROZEN)
            move_body();
        state_.origin = packed(origin_);
        state_.velocity = packed(velocity_);
    }

private:
    TraceResult trace(Vec3 from, Vec3 to) const
    {
        return record_.trace(&from, &record_.mins, &record_.maxs, &to);
    }

    bool fits(Vec3 at) const { return !trace(at, at).startsolid; }

    void touch(GameEntity* ent)
    {
        const auto touched = std::span(record_.touchents).first(record_.numtouch);
        if (ent && touched.size() < MAX_TOUCHES && std::count(touched.begin(), touched.end(), ent) == 0)
            record_.touchents[record_.numtouch++] = ent;
    }

    void take(const Posture& posture)
    {
        record_.mins = posture.box.mins;
        record_.maxs = posture.box.maxs;
        record_.viewheight = posture.eye_height;
    }

    void look()
    {
        Vec3& view = record_.viewangles;
        for (int axis = 0; axis < 3; ++axis) {
            const auto angle = static_cast<std::int16_t>(cmd_.angles[axis] + state_.delta_angles[axis]);
            view[axis] = angle * DEGREES_PER_PACKED_ANGLE;
        }
        view[PITCH] = std::clamp(view[PITCH], -MAX_PITCH, MAX_PITCH);
    }

    // The velocity that the command asks for on level ground, and in all directions.
    Vec3 wish_along(Vec3 angles) const
    {
        const Axes axes = axes_of(angles);
        return axes.forward * cmd_.forwardmove - axes.left * cmd_.sidemove;
    }
    Vec3 level_wish() const { return wish_along({0, record_.viewangles[YAW], 0}); }
    Vec3 free_wish() const { return wish_along(record_.viewangles) + upwards(cmd_.upmove); }

    void accelerate(Vec3 wish, float top_speed, float rate)
    {
        const float speed = std::min(VectorNormalize(wish), top_speed);
        const float lacking = speed - DotProduct(velocity_, wish);
        velocity_ += wish * std::clamp(lacking, 0.0f, speed * rate * seconds_);
    }

    void brake(float friction)
    {
        const float speed = VectorNormalize(velocity_);
        velocity_ *= std::max(0.0f, speed - std::max(speed, CRAWL_SPEED) * friction * seconds_);
    }

    void fly()
    {
        state_.pm_flags &= ~PMFLAG_DUCKED;
        take(STANDING);
        brake(GROUND_FRICTION);
        accelerate(free_wish(), RUN_SPEED, ACCELERATION);
        origin_ += velocity_ * seconds_;
    }

    void move_body()
    {
        if (state_.pm_type != PMTYPE_NORMAL)
            cmd_.forwardmove = cmd_.sidemove = cmd_.upmove = 0;
        if (record_.snapinitial)
            settle_on_grid(origin_);
        sense_surroundings();
        choose_posture();
        if (is_held())
            return;

        const Vec3 start = origin_;
        jump();
        if (record_.waterlevel >= WAIST_DEEP)
            swim();
        else if (record_.groundentity)
            walk();
        else
            fall();
        settle_on_grid(start);
        sense_surroundings();
    }

    // Counts down the hold after a teleport.
    bool is_held()
    {
        const int ticks = std::max(1, cmd_.msec / MSEC_PER_HOLD_TICK);
        state_.pm_time = static_cast<std::uint8_t>(std::max(0, state_.pm_time - ticks));
        if (state_.pm_time == 0)
            state_.pm_flags &= ~PMFLAG_TELEPORTHOLD;
        return state_.pm_flags & PMFLAG_TELEPORTHOLD;
    }

    void choose_posture()
    {
        if (state_.pm_type == PMTYPE_GIB)
            return;
        const bool wants_down = state_.pm_type == PMTYPE_DEAD || (cmd_.upmove < 0 && record_.groundentity);
        take(STANDING);
        if (wants_down || ((state_.pm_flags & PMFLAG_DUCKED) && !fits(origin_))) {
            state_.pm_flags |= PMFLAG_DUCKED;
            take(DUCKED);
        } else {
            state_.pm_flags &= ~PMFLAG_DUCKED;
        }
    }

    void sense_surroundings()
    {
        record_.groundentity = nullptr;
        const TraceResult below = trace(origin_, origin_ - upwards(GROUND_REACH));
        if (velocity_.z <= LIFTOFF_SPEED && is_floor(below)) {
            record_.groundentity = below.ent;
            velocity_.z = std::max(velocity_.z, 0.0f);
            touch(below.ent);
        }

        record_.watertype = 0;
        record_.waterlevel = 0;
        const float feet = record_.mins.z;
        for (const float height : {feet + 1, (feet + record_.viewheight) / 2, record_.viewheight}) {
            const Vec3 point = origin_ + upwards(height);
            const std::uint32_t liquid = record_.pointcontents(&point) & CLIPMASK_LIQUID;
            if (!liquid)
                break;
            if (record_.waterlevel++ == 0)
                record_.watertype = liquid;
        }
    }

    // Each jump takes a press of its own.
    void jump()
    {
        if (cmd_.upmove < JUMP_UPMOVE) {
            state_.pm_flags &= ~PMFLAG_JUMPHELD;
        } else if (record_.groundentity && record_.waterlevel < WAIST_DEEP &&
                   !(state_.pm_flags & PMFLAG_JUMPHELD)) {
            state_.pm_flags |= PMFLAG_JUMPHELD;
            record_.groundentity = nullptr;
            velocity_.z = JUMP_SPEED;
        }
    }

    void walk()
    {
        velocity_.z = 0;
        brake(GROUND_FRICTION);
        accelerate(level_wish(), state_.pm_flags & PMFLAG_DUCKED ? DUCKED_SPEED : RUN_SPEED, ACCELERATION);
        if (velocity_.is_zero())
            return;
        advance();
        velocity_.z = 0;

        // Follows the ground down ramps and stairs.
        const TraceResult below = trace(origin_, origin_ - upwards(STEP_HEIGHT));
        if (is_floor(below))
            origin_ = below.endpos;
    }

    void swim()
    {
        const Vec3 wish = free_wish();
        brake(WATER_FRICTION);
        accelerate(wish.is_zero() ? upwards(-SINK_SPEED) : wish, SWIM_SPEED, ACCELERATION);
        advance();
    }

    // Gravity acts half before and half after the move, so that an arc is the same for any length of command.
    void fall()
    {
        const float half_pull = state_.gravity * seconds_ / 2;
        accelerate(level_wish(), RUN_SPEED, AIR_ACCELERATION);
        velocity_.z -= half_pull;
        advance();
        velocity_.z -= half_pull;
    }

    // Moves along the velocity, over what is in the way when that is a step and it leads further.
    void advance()
    {
        Motion best = slide({origin_, velocity_});
        if (best.blocked) {
            const Vec3 raised = trace(origin_, origin_ + upwards(STEP_HEIGHT)).endpos;
            const Motion over = slide({raised, velocity_});
            const TraceResult down = trace(over.origin, over.origin - (raised - origin_));
            const auto headway = [&](Vec3 to) { return std::hypot(to.x - origin_.x, to.y - origin_.y); };
            if (is_floor(down) && headway(down.endpos) > headway(best.origin))
                best = {down.endpos,
                        {over.velocity.x, over.velocity.y, std::min(best.velocity.z, over.velocity.z)}};
        }
        origin_ = best.origin;
        velocity_ = best.velocity;
    }

    // Moves for the time of the command, gliding along every surface met.
    Motion slide(Motion motion)
    {
        float seconds = seconds_;
        Vec3 last_normal;
        for (int pass = 0; pass < MAX_SLIDES; ++pass) {
            const TraceResult way = trace(motion.origin, motion.origin + motion.velocity * seconds);
            if (way.allsolid)
                return {motion.origin, {}, true};
            motion.origin = way.endpos;
            if (!way.hit())
                break;

            touch(way.ent);
            motion.blocked = true;
            seconds *= 1 - way.fraction;
            const Vec3 normal = way.plane.normal;
            motion.velocity -= normal * (DotProduct(motion.velocity, normal) * REBOUND);
            if (DotProduct(motion.velocity, last_normal) < 0) {
                // Caught between two surfaces: only the line where they meet is left.
                const Vec3 crease = normalized(CrossProduct(normal, last_normal));
                motion.velocity = crease * DotProduct(motion.velocity, crease);
            }
            last_normal = normal;
        }
        return motion;
    }

    // Positions are packed to eighths of a unit, and the nearest of those may lie in a wall.
    void settle_on_grid(Vec3 fallback)
    {
        const Vec3 nearest = unpacked(packed(origin_));
        for (const float x : {0.0f, GRID, -GRID}) {
            for (const float y : {0.0f, GRID, -GRID}) {
                for (const float z : {0.0f, GRID, -GRID}) {
                    origin_ = nearest + Vec3{x, y, z};
                    if (fits(origin_))
                        return;
                }
            }
        }
        origin_ = fallback;
    }

    PlayerMoveRecord& record_;
    PlayerMoveState& state_;
    MoveCommand cmd_;
    const float seconds_;
    Vec3 origin_;
    Vec3 velocity_;
};

} // namespace

void move_player(PlayerMoveRecord& record)
{
    PlayerMove(record).run();
}

} // namespace host
