// A train's target_ent is the corner that it is heading for, and its target names the one after that.
#include "game/world/train.h"

#include "game/core/entities.h"
#include "game/core/targets.h"
#include "game/world/mover.h"
#include "game/world/paths.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t TRAIN_RUNNING = 1;
constexpr std::uint32_t TRAIN_TOGGLE = 2;
constexpr std::uint32_t TRAIN_BLOCK_STOPS = 4;

void train_wait(GameEntity* self);

// The lowest corner of its box is what follows the path.
Vec3 origin_on(const GameEntity* self, const GameEntity* corner)
{
    return corner->s.origin - self->mins;
}

// A leg of no length ends within the call that starts it: the corner after it is reached at once, from
// within the arrival at the one before. Each train's corners that are so being arrived at, innermost first.
struct Arrival {
    const GameEntity* train;
    const GameEntity* corner;
    Arrival* above;
    bool set_off = false; // on a leg of some length, since this arrival began and not stopped since
};
Arrival* innermost_arrival = nullptr;

void note_set_off(const GameEntity* train, bool set_off)
{
    for (Arrival* arrival = innermost_arrival; arrival; arrival = arrival->above) {
        if (arrival->train == train)
            arrival->set_off = set_off;
    }
}

// A leg that it had set off on within its arrivals no longer takes it away from them.
void halt(GameEntity* self)
{
    note_set_off(self, false);
    self->spawnflags &= ~TRAIN_RUNNING;
    self->velocity = {};
    self->think_time = 0;
}

// Null at the end of the line.
GameEntity* take_corner(GameEntity* self)
{
    if (!self->target)
        return nullptr;
    GameEntity* corner = G_PickTarget(self->target);
    if (corner)
        self->target = corner->target;
    else
        gi.dprintf("train_next: bad target %s\n", self->target);
    return corner;
}

// Jumps onto a teleport corner on the way. False when there is nowhere to head for.
bool aim_at_next_corner(GameEntity* self)
{
    GameEntity* corner = take_corner(self);
    if (corner && (corner->spawnflags & CORNER_TELEPORT)) {
        self->s.origin = self->s.old_origin = origin_on(self, corner);
        self->s.event = EVENT_TELEPORT;
        gi.linkentity(self);
        corner = take_corner(self);
    }
    if (!corner)
        return false;
    if (corner->spawnflags & CORNER_TELEPORT) {
        gi.dprintf("connected teleport path_corners, see %s at %s\n", corner->classname,
                   vtos(corner->s.origin));
        return false;
    }
    self->mover.wait = corner->wait;
    self->target_ent = corner;
    return true;
}

void train_resume(GameEntity* self)
{
    self->spawnflags |= TRAIN_RUNNING;
    self->mover.phase = MOVERSTATE_TOP;
    self->mover.start_pos = self->s.origin;
    self->mover.end_pos = origin_on(self, self->target_ent);
    if (VectorLength(self->mover.end_pos - self->mover.start_pos) > 0)
        note_set_off(self, true);
    Move_Calc(self, self->mover.end_pos, saved<train_wait>);
}

void train_next(GameEntity* self)
{
    if (!aim_at_next_corner(self))
        return;
    start_mover_sound(self);
    train_resume(self);
}

// Holds the corner in the train's arrivals while the train acts on reaching it.
class Arriving {
public:
    explicit Arriving(const GameEntity* train) : arrival_{train, train->target_ent, innermost_arrival}
    {
        innermost_arrival = &arrival_;
    }
    ~Arriving() { innermost_arrival = arrival_.above; }
    Arriving(const Arriving&) = delete;
    Arriving& operator=(const Arriving&) = delete;

private:
    Arrival arrival_;
};

// Corners on one spot are passed one within the arrival at the other, so the stack holds them all: past this
// many the rest are passed a frame apart.
constexpr int MOST_CORNERS_AT_ONCE = 64;

// Whether the leg of no length to the corner must start in the next frame: a leg back to a corner that is
// still being arrived at would run in a circle for ever within this one, unless the train has set off since
// on a leg of some length that it is still on, which ends in a later frame. A train that is stopped and
// called back within its arrivals may still come round without end, so the bound holds whatever the corner.
bool waits_for_next_frame(const GameEntity* train, const GameEntity* corner)
{
    int arrivals = 0;
    const Arrival* at_corner = nullptr;
    for (const Arrival* arrival = innermost_arrival; arrival; arrival = arrival->above) {
        if (arrival->train != train)
            continue;
        if (++arrivals == MOST_CORNERS_AT_ONCE)
            return true;
        if (!at_corner && arrival->corner == corner)
            at_corner = arrival;
    }
    return at_corner && !at_corner->set_off;
}

// Sets off for the next corner.
void carry_on(GameEntity* self)
{
    if (!aim_at_next_corner(self))
        return;
    start_mover_sound(self);
    const float leg = VectorLength(origin_on(self, self->target_ent) - self->s.origin);
    if (leg == 0 && waits_for_next_frame(self, self->target_ent))
        set_think(self, saved<train_resume, NEEDS_TARGET_ENT>);
    else
        train_resume(self);
}

void train_wait(GameEntity* self)
{
    const Arriving arriving(self);
    if (exists(self->target_ent))
        use_pathtarget(self->target_ent, self->activator);
    if (!self->inuse)
        return;

    const float wait = self->mover.wait;
    if (wait == 0) {
        carry_on(self);
        return;
    }
    if (wait > 0) {
        set_think(self, saved<train_next>, wait);
    } else if (self->spawnflags & TRAIN_TOGGLE) {
        // Sets off for the next corner and stops at once, aimed at it. A corner that stands here has been
        // reached, and its path target fired, before the train stops.
        carry_on(self);
        if (!self->inuse)
            return;
        halt(self);
    }
    stop_mover_sound(self);
}

void train_blocked(GameEntity* self, GameEntity* other)
{
    grind_obstacle(self, other);
}

void trigger_elevator_use(GameEntity* self, GameEntity* other, GameEntity*)
{
    GameEntity* train = self->movetarget;
    if (!is_class(train, "func_train") || train->think_time != 0)
        return;
    if (!other->pathtarget) {
        gi.dprintf("elevator used with no pathtarget\n");
        return;
    }
    GameEntity* corner = G_PickTarget(other->pathtarget);
    if (!corner) {
        gi.dprintf("elevator used with bad pathtarget: %s\n", other->pathtarget);
        return;
    }
    train->target_ent = corner;
    train_resume(train);
}

void trigger_elevator_init(GameEntity* self)
{
    if (!self->target) {
        gi.dprintf("trigger_elevator has no target\n");
        return;
    }
    self->movetarget = G_PickTarget(self->target);
    if (!self->movetarget) {
        gi.dprintf("trigger_elevator unable to find target %s\n", self->target);
    } else if (!is_class(self->movetarget, "func_train")) {
        gi.dprintf("trigger_elevator target %s is not a train\n", self->target);
    } else {
        self->use = saved<trigger_elevator_use>;
        self->svflags = SVFLAG_NOCLIENT;
    }
}

} // namespace

void func_train_find(GameEntity* self)
{
    if (!self->target) {
        gi.dprintf("train_find: no target\n");
        return;
    }
    const GameEntity* first = G_PickTarget(self->target);
    if (!first) {
        gi.dprintf("train_find: target %s not found\n", self->target);
        return;
    }
    self->target = first->target;
    self->s.origin = origin_on(self, first);
    gi.linkentity(self);

    if (!self->targetname)
        self->spawnflags |= TRAIN_RUNNING;
    if (self->spawnflags & TRAIN_RUNNING) {
        set_think(self, saved<train_next>);
        self->activator = self;
    }
}

void reset_train_arrivals()
{
    innermost_arrival = nullptr;
}

void train_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    self->activator = activator;
    if (self->spawnflags & TRAIN_RUNNING) {
        if (self->spawnflags & TRAIN_TOGGLE)
            halt(self);
    } else if (exists(self->target_ent)) {
        train_resume(self);
    } else {
        train_next(self);
    }
}

void SP_func_train(GameEntity* self)
{
    self->s.angles = {};
    if (!make_solid_brush(self))
        return;
    default_to(self->dmg, 100);
    if (self->spawnflags & TRAIN_BLOCK_STOPS)
        self->dmg = 0;
    if (st.noise)
        self->mover.snd_moving = gi.soundindex(st.noise);
    default_to(self->speed, 100);
    set_constant_speed(self, self->speed);
    self->blocked = saved<train_blocked>;
    self->use = saved<train_use>;
    gi.linkentity(self);

    if (self->target)
        set_think(self, saved<func_train_find>);
    else
        gi.dprintf("func_train without a target at %s\n", vtos(self->absmin));
}

void SP_trigger_elevator(GameEntity* self)
{
    set_think(self, saved<trigger_elevator_init>);
}
