/*
 * Turns a request to move or rotate into velocities and scheduled thinks. Move_Calc and
 * AngleMove_Calc store the arrival callback in mover.endfunc, and the stages then hand the
 * entity's think on until a Done function stops it and runs that callback. Equal speed, accel and
 * decel select a constant move measured in units a second. Unequal values select Think_AccelMove,
 * which replans every frame and reads the same fields as units a frame. The rest serves the
 * callers: copying map values into the mover, sounds, and dealing with whatever blocks the way.
 */
#include "game/world/mover.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/player/ctf/flags.h"
#include "game/world/explosives.h"
#include "game/world/setup.h"

#include <algorithm>

namespace {

constexpr int OBLITERATING_DAMAGE = 100000;
constexpr float GRIND_INTERVAL = 0.5F; // seconds

// A team is pushed before its members think. A move that is started from outside waits for the team's next
// turn, so that all members set off in the same frame.
void begin_in_step(GameEntity* self, Saved<Think> begin)
{
    const GameEntity* leader = self->flags & ENTFLAG_TEAM_SLAVE ? self->teammaster : self;
    if (level.running_entity == leader)
        begin(self);
    else
        set_think(self, begin);
}

void Move_Done(GameEntity* self)
{
    // Cleared before the callback runs, because the callback may start another move that sets a
    // new velocity at once.
    self->velocity = {};
    if (self->mover.endfunc)
        self->mover.endfunc(self);
}

// Covers what is left in exactly one frame.
void Move_Final(GameEntity* self)
{
    // Nothing is left when the way was a whole number of steps, such as 60 units at 10 a frame.
    // The move then ends without spending another frame.
    if (self->mover.dist_left == 0) {
        Move_Done(self);
        return;
    }
    self->velocity = self->mover.heading * (self->mover.dist_left * FRAMES_PER_SECOND);
    set_think(self, saved<Move_Done, NEEDS_TO_BE_THINK>);
}

// Runs at full speed for as many whole frames as fit and leaves the remainder to Move_Final. At
// ten frames a second, 64 units at speed 100 make steps of 10: six frames, then 4 units in the
// last one.
void Move_Begin(GameEntity* self)
{
    MoverInfo& mover = self->mover;
    const float step = mover.speed / FRAMES_PER_SECOND;
    if (step >= mover.dist_left) {
        Move_Final(self);
        return;
    }
    self->velocity = mover.heading * mover.speed;
    const float frames = std::floor(mover.dist_left / step);
    mover.dist_left -= frames * step;
    set_think(self, saved<Move_Final, NEEDS_TO_BE_THINK>, frames / FRAMES_PER_SECOND);
}

// The way covered while the speed changes between 0 and this.
float ramp_distance(float speed, float rate)
{
    // Sums the steps of a ramp that includes one frame at full speed. For speed 20 and rate 5 that
    // is 5 + 10 + 15 + 20 = 50.
    return speed * (speed / rate + 1) / 2;
}

void plat_CalcAcceleratedMove(MoverInfo& mover)
{
    mover.cruise_speed = mover.speed;
    if (mover.dist_left < mover.accel) {
        mover.cur_speed = mover.dist_left;
        return;
    }

    // If both ramps do not fit, the top speed is lowered until they just do. With both rates 5,
    // speed 20 needs 100 units; over 60 units slowness is 0.4 and the cruise speed becomes 15,
    // whose ramps take 30 each.
    if (mover.dist_left - ramp_distance(mover.speed, mover.accel) - ramp_distance(mover.speed, mover.decel) <
        0) {
        // The speed at which the two ramps add up to the whole way.
        const float slowness = (mover.accel + mover.decel) / (mover.accel * mover.decel);
        mover.cruise_speed = (-2 + std::sqrt(4 + 8 * slowness * mover.dist_left)) / (2 * slowness);
    }
    mover.brake_dist = ramp_distance(mover.cruise_speed, mover.decel);
}

// A speed planned by pass_braking_point is used once and then cleared; after that decel is taken
// off every frame. The speed never drops to 0 here, which Think_AccelMove would read as a move
// that has yet to be planned.
void brake(MoverInfo& mover)
{
    if (mover.speed_after != 0) {
        mover.cur_speed = mover.speed_after;
        mover.speed_after = 0;
    } else if (mover.cur_speed > mover.decel) {
        mover.cur_speed -= mover.decel;
    }
}

// For the frame in which the braking point is passed, having come up to it at this speed. Plans the next
// frame's speed and returns the mean speed of this one.
float pass_braking_point(MoverInfo& mover, float approach_speed)
{
    // Splits the frame at the braking point. With cruise speed 20, decel 5, brake_dist 50 and 65
    // units left, 15 lie before the point and 5 after it, so a quarter of one decel is due and
    // speed_after is 18.75.
    const float before = mover.dist_left - mover.brake_dist;
    const float after = mover.cruise_speed * (1 - before / approach_speed);
    const float total = before + after;
    mover.speed_after = mover.cruise_speed - mover.decel * after / total;
    return approach_speed * before / total + mover.cruise_speed * after / total;
}

void plat_Accelerate(MoverInfo& mover)
{
    if (mover.dist_left <= mover.brake_dist) {
        // Exactly on the braking point the speed is kept for one more frame, since brake_dist
        // counts a full-speed frame as its first step.
        if (mover.dist_left < mover.brake_dist)
            brake(mover);
    } else if (mover.cur_speed == mover.cruise_speed &&
               mover.dist_left - mover.cur_speed < mover.brake_dist) {
        // The mean is not needed here: approaching at cruise speed, it comes out as the cruise
        // speed again.
        pass_braking_point(mover, mover.cruise_speed);
    } else if (mover.cur_speed < mover.speed) {
        const float old_speed = mover.cur_speed;
        mover.cur_speed = std::min(mover.speed, old_speed + mover.accel);
        if (mover.dist_left - mover.cur_speed < mover.brake_dist)
            mover.cur_speed = pass_braking_point(mover, (old_speed + mover.cruise_speed) / 2);
    }
}

// cur_speed is the distance covered in one frame, so the way made since the last think is
// subtracted before a new speed is chosen. Move_Calc sets it to 0, which makes the first think
// plan the ramps.
void Think_AccelMove(GameEntity* self)
{
    MoverInfo& mover = self->mover;
    mover.dist_left -= mover.cur_speed;
    if (mover.cur_speed == 0)
        plat_CalcAcceleratedMove(mover);
    plat_Accelerate(mover);

    if (mover.dist_left <= mover.cur_speed) {
        Move_Final(self);
        return;
    }
    self->velocity = mover.heading * (mover.cur_speed * FRAMES_PER_SECOND);
    think_again(self);
}

// Measured afresh from the present angles, so no remaining turn has to be stored between the
// stages.
Vec3 turn_left(const GameEntity* self)
{
    const MoverInfo& mover = self->mover;
    return (mover.phase == MOVERSTATE_UP ? mover.end_ang : mover.start_ang) - self->s.angles;
}

void AngleMove_Done(GameEntity* self)
{
    self->angular_velocity = {};
    if (self->mover.endfunc)
        self->mover.endfunc(self);
}

void AngleMove_Final(GameEntity* self)
{
    const Vec3 turn = turn_left(self);
    if (turn.is_zero()) {
        AngleMove_Done(self);
        return;
    }
    self->angular_velocity = turn * FRAMES_PER_SECOND;
    set_think(self, saved<AngleMove_Done, NEEDS_TO_BE_THINK>);
}

// Works like Move_Begin, with the speed in degrees a second. At ten frames a second, 90 degrees at
// speed 40 take 2.25 seconds: 22 whole frames turn 88 degrees and AngleMove_Final adds the last 2.
void AngleMove_Begin(GameEntity* self)
{
    const Vec3 turn = turn_left(self);
    const float seconds = VectorLength(turn) / self->mover.speed;
    if (seconds < FRAME_TIME) {
        AngleMove_Final(self);
        return;
    }
    self->angular_velocity = turn * (1 / seconds);
    set_think(self, saved<AngleMove_Final, NEEDS_TO_BE_THINK>,
              std::floor(seconds * FRAMES_PER_SECOND) / FRAMES_PER_SECOND);
}

void change_mover_sound(GameEntity* self, int once, int loop)
{
    if (self->flags & ENTFLAG_TEAM_SLAVE)
        return;
    if (once)
        play_sound(self, CHANNEL_VOICE | CHANNEL_TO_ALL, once, ATTENUATION_STATIC);
    // Set even when it is 0, which is how stopping ends the loop.
    self->s.sound = loop;
}

} // namespace

void Move_Calc(GameEntity* self, Vec3 destination, Saved<Think> on_arrival)
{
    MoverInfo& mover = self->mover;
    self->velocity = {};
    mover.heading = destination - self->s.origin;
    mover.dist_left = VectorNormalize(mover.heading);
    mover.endfunc = on_arrival;

    // An accelerated move leaves its first step to a think. A constant one may begin, and even
    // arrive, inside this call if the team's leader is running.
    if (mover.speed == mover.accel && mover.speed == mover.decel) {
        begin_in_step(self, saved<Move_Begin, NEEDS_TO_BE_THINK>);
    } else {
        mover.cur_speed = 0;
        set_think(self, saved<Think_AccelMove, NEEDS_TO_BE_THINK>);
    }
}

void AngleMove_Calc(GameEntity* self, Saved<Think> on_arrival)
{
    self->angular_velocity = {};
    self->mover.endfunc = on_arrival;
    begin_in_step(self, saved<AngleMove_Begin, NEEDS_MOVER | NEEDS_TO_BE_THINK>);
}

void set_mover_pace(GameEntity* self)
{
    // The gaps are filled before copying, so a map that gives just a speed gets three equal values
    // and with them the constant move.
    default_to(self->accel, self->speed);
    default_to(self->decel, self->speed);
    self->mover.speed = self->speed;
    self->mover.accel = self->accel;
    self->mover.decel = self->decel;
    self->mover.wait = self->wait;
}

void set_constant_speed(GameEntity* self, float speed)
{
    self->mover.speed = self->mover.accel = self->mover.decel = speed;
}

void set_mover_course(GameEntity* self)
{
    self->mover.start_pos = self->pos_start;
    self->mover.end_pos = self->pos_end;
    self->mover.start_ang = self->mover.end_ang = self->s.angles;
}

float slide_distance(const GameEntity* self, int lip)
{
    // Absolute components make the result the same for either direction. A brush 64 wide that
    // slides along -x with a lip of 8 travels 56.
    const Vec3 dir = self->movedir;
    return DotProduct({std::abs(dir.x), std::abs(dir.y), std::abs(dir.z)}, self->size) -
           static_cast<float>(lip);
}

Vec3 turning_axis(const GameEntity* self, TurnFlags flags)
{
    Vec3 axis;
    const std::uint32_t given = self->spawnflags;
    // Roll takes precedence over pitch if both flags are set.
    axis[given & flags.roll ? ROLL : given & flags.pitch ? PITCH : YAW] = given & flags.reverse ? -1 : 1;
    return axis;
}

void start_mover_sound(GameEntity* self)
{
    change_mover_sound(self, self->mover.snd_start, self->mover.snd_moving);
}

void stop_mover_sound(GameEntity* self)
{
    change_mover_sound(self, self->mover.snd_stop, 0);
}

void crush(GameEntity* self, GameEntity* victim, int damage)
{
    T_Damage(victim, {.inflictor = self,
                      .attacker = self,
                      .point = victim->s.origin,
                      .damage = damage,
                      .knockback = 1,
                      .means = mod_crush});
}

bool clear_obstacle(GameEntity* self, GameEntity* obstacle)
{
    if (is_creature(obstacle))
        return false;
    if (let_movers_through(obstacle))
        return true;
    crush(self, obstacle, OBLITERATING_DAMAGE);
    // The damage may already have freed the obstacle, so it is blown up only if it still exists.
    if (obstacle->inuse)
        BecomeExplosion1(obstacle);
    return true;
}

void grind_obstacle(GameEntity* self, GameEntity* obstacle)
{
    // The obstacle is cleared first, so objects are destroyed even between two hurts or with dmg
    // 0. The time is kept on the mover, not on the victim, so two creatures in the way share one
    // interval.
    if (clear_obstacle(self, obstacle) || level.level_time < self->next_touch_time || self->dmg == 0)
        return;
    self->next_touch_time = level.level_time + GRIND_INTERVAL;
    crush(self, obstacle, self->dmg);
}
