// A door goes "up" to open and "down" to close, whichever way it moves.
#include "game/world/door.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/core/targets.h"
#include "game/world/mover.h"
#include "game/world/setup.h"

#include <utility>

namespace {

// Tells where the map puts the door: the course setters place it at its far end and swap the two
// ends, so "up" then leads to the closed place.
constexpr std::uint32_t DOOR_START_OPEN = 1;
constexpr std::uint32_t DOOR_CRUSHER = 4;
constexpr std::uint32_t DOOR_NO_MONSTERS = 8;
constexpr std::uint32_t DOOR_ANIMATED = 16;
constexpr std::uint32_t DOOR_TOGGLE = 32;
// Read for sliding doors alone. A rotating door takes the same bit, 64, as its roll flag, so
// SP_func_door_rotating passes 0 in its place.
constexpr std::uint32_t SLIDING_DOOR_ANIMATED_FAST = 64;
constexpr TurnFlags ROTATING_DOOR_FLAGS{.reverse = 2, .roll = 64, .pitch = 128};

// The values of the key "sounds".
constexpr int DOOR_SILENT = 1;
constexpr int WATER_SOUNDS = 1;
constexpr int LAVA_SOUNDS = 2;

// The trigger reaches 60 units past the doors on each side, but no higher or lower than they do.
constexpr Vec3 TRIGGER_REACH{60, 60, 0};
constexpr float TRIGGER_INTERVAL = 1; // seconds
constexpr float MESSAGE_INTERVAL = 5; // seconds

bool rotates(const GameEntity* ent)
{
    return is_class(ent, "func_door_rotating");
}

bool is_door(const GameEntity* ent)
{
    return is_class(ent, "func_door") || rotates(ent);
}

// A map can put anything in a team. Only its doors open and close.
auto doors_from(GameEntity* first)
{
    // Given no entity, the function yields the first door at or after first; given a door, it
    // yields the next one down the chain. A null first gives an empty range.
    return EntityRange([=](GameEntity* from) {
        GameEntity* next = from ? from->teamchain : first;
        while (next && !is_door(next))
            next = next->teamchain;
        return next;
    });
}

bool is_open_or_opening(const GameEntity* self)
{
    return self->mover.phase == MOVERSTATE_UP || self->mover.phase == MOVERSTATE_TOP;
}

// Starts the move in either direction; on_arrival runs at its end. A sliding door gets its
// destination from the phase, while a rotating one is handed none, so the phase has to be set
// before the move is worked out.
void swing(GameEntity* self, MoverState phase, Saved<Think> on_arrival)
{
    start_mover_sound(self);
    self->mover.phase = phase;
    if (rotates(self))
        AngleMove_Calc(self, on_arrival);
    else
        Move_Calc(self, phase == MOVERSTATE_UP ? self->mover.end_pos : self->mover.start_pos, on_arrival);
}

// The portals close here, at the end of the way down, while door_go_up opens them at the start of
// the way up. Shut any earlier, they would hide what can still be seen through the gap.
void door_hit_bottom(GameEntity* self)
{
    stop_mover_sound(self);
    self->mover.phase = MOVERSTATE_BOTTOM;
    door_use_areaportals(self, false);
}

// A door that is opened by shooting it became invulnerable in door_killed. Closing makes it a
// target again with full health; max_health is 0 for the other doors.
void door_go_down(GameEntity* self)
{
    if (self->max_health) {
        self->takes_damage = TAKEDMG_YES;
        self->health = self->max_health;
    }
    swing(self, MOVERSTATE_DOWN, saved<door_hit_bottom>);
}

// A toggled door waits for its next use, and one with a negative wait stays open. Setting the
// think again replaces the pending one, so the wait starts over.
void close_after_wait(GameEntity* self)
{
    if (!(self->spawnflags & DOOR_TOGGLE) && self->mover.wait >= 0)
        set_think(self, saved<door_go_down>, self->mover.wait);
}

void door_hit_top(GameEntity* self)
{
    stop_mover_sound(self);
    self->mover.phase = MOVERSTATE_TOP;
    close_after_wait(self);
}

// At the top this just restarts the wait, on the way up it does nothing, and from the bottom or on
// the way down it starts the door upwards.
void door_go_up(GameEntity* self, GameEntity* activator)
{
    if (self->mover.phase == MOVERSTATE_TOP)
        close_after_wait(self);
    if (is_open_or_opening(self))
        return;
    swing(self, MOVERSTATE_UP, saved<door_hit_top>);
    G_UseTargets(self, activator);
    // Using its targets may have removed the door itself.
    if (self->inuse)
        door_use_areaportals(self, true);
}

// The master moves the whole team, so a use that reaches a slave is dropped; otherwise a team
// whose members share a name would be moved once for each of them.
void door_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    if (self->flags & ENTFLAG_TEAM_SLAVE)
        return;
    // Settled once, from the master's phase before anything moves, so that all the team's doors go
    // the same way.
    const bool closes = (self->spawnflags & DOOR_TOGGLE) && is_open_or_opening(self);
    for (GameEntity* door : doors_from(self)) {
        // Once the door has been used, touching it no longer brings up its message.
        door->message = nullptr;
        door->touch = nullptr;
        if (closes)
            door_go_down(door);
        else
            door_go_up(door, activator);
    }
}

// The interval is kept on the door, not on the player: after one player has read the message, a
// second one sees nothing for 5 seconds.
void door_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    if (!is_player(other) || level.level_time < self->next_touch_time)
        return;
    self->next_touch_time = level.level_time + MESSAGE_INTERVAL;
    gi.centerprintf(other, "%s", or_empty(self->message));
    play_sound(other, CHANNEL_AUTO, "misc/talk1.wav");
}

void door_blocked(GameEntity* self, GameEntity* other)
{
    if (clear_obstacle(self, other))
        return;
    crush(self, other, self->dmg);
    // The damage may have led to the door's own removal. A crusher, or a door with a negative
    // wait, keeps pressing instead of turning back.
    if (!self->inuse || (self->spawnflags & DOOR_CRUSHER) || self->mover.wait < 0)
        return;

    // Read before the loop, because the first door to turn round may be this one and would change
    // the answer for the rest.
    const bool reopens = self->mover.phase == MOVERSTATE_DOWN;
    for (GameEntity* door : doors_from(self->teammaster)) {
        if (reopens)
            door_go_up(door, door->activator);
        else
            door_go_down(door);
    }
}

// Damage to one door opens the team. All its doors are healed and made invulnerable first, so
// further shots do not count as another use; door_go_down undoes that.
void door_killed(GameEntity* self, GameEntity*, GameEntity* attacker, int, Vec3)
{
    for (GameEntity* door : doors_from(self->teammaster)) {
        door->health = door->max_health;
        door->takes_damage = TAKEDMG_NO;
    }
    if (exists(self->teammaster))
        door_use(self->teammaster, attacker, attacker);
}

void Touch_DoorTrigger(GameEntity* self, GameEntity* other, const Contact&)
{
    GameEntity* door = self->owner;
    if (other->health <= 0 || !is_creature(other) || !is_door(door))
        return;
    if ((is_monster(other) && (door->spawnflags & DOOR_NO_MONSTERS)) ||
        level.level_time < self->next_touch_time)
        return;
    // Without the pause, a creature standing here would use the door at each touch and flip a
    // toggled one back and forth. For the others, the repeated use restarts the wait and so holds
    // the door open.
    self->next_touch_time = level.level_time + TRIGGER_INTERVAL;
    door_use(door, other, other);
}

// Rates equal to the old speed become exactly the new one, and others keep their proportion: going
// from speed 100 to 200, an accel of 50 becomes 100. The speed is replaced last, since the loop
// still needs the old one.
void change_speed(MoverInfo& mover, float speed)
{
    for (float* rate : {&mover.accel, &mover.decel})
        *rate = *rate == mover.speed ? speed : *rate * (speed / mover.speed);
    mover.speed = speed;
}

// Speeds the team's doors up so that they all arrive with the one that has the shortest way.
void Think_CalcMoveSpeed(GameEntity* self)
{
    if (self->flags & ENTFLAG_TEAM_SLAVE)
        return;

    float shortest = 0;
    for (const GameEntity* door : doors_from(self)) {
        const float way = std::abs(door->mover.distance);
        if (way != 0 && (shortest == 0 || way < shortest))
            shortest = way;
    }
    // With ways of 64 and 128 units and a master's speed of 100, the time is 0.64 seconds and the
    // longer door gets speed 200. If no door has a way, the time is 0, but then the loop below
    // divides nothing by it.
    const float seconds = shortest / self->mover.speed;
    for (GameEntity* door : doors_from(self)) {
        if (door->mover.distance != 0)
            change_speed(door->mover, std::abs(door->mover.distance) / seconds);
    }
}

void Think_SpawnDoorTrigger(GameEntity* self)
{
    if (self->flags & ENTFLAG_TEAM_SLAVE)
        return;

    // The box is drawn around the whole team, including members that are not doors, so one trigger
    // serves them all.
    Vec3 mins = self->absmin;
    Vec3 maxs = self->absmax;
    for (const GameEntity* member : team_from(self->teamchain)) {
        AddPointToBounds(member->absmin, mins, maxs);
        AddPointToBounds(member->absmax, mins, maxs);
    }

    GameEntity* trigger = G_Spawn();
    trigger->mins = mins - TRIGGER_REACH;
    trigger->maxs = maxs + TRIGGER_REACH;
    trigger->owner = self;
    trigger->solid = SOLIDITY_TRIGGER;
    trigger->touch = saved<Touch_DoorTrigger>;
    gi.linkentity(trigger);

    if (self->spawnflags & DOOR_START_OPEN)
        door_use_areaportals(self, true);
    // An entity has one think at a time, and this one took the place of the speed matching.
    Think_CalcMoveSpeed(self);
}

void set_sliding_course(GameEntity* self, int lip)
{
    self->movedir = G_SetMovedir(self->s.angles);
    self->mover.distance = slide_distance(self, lip);
    self->pos_start = self->s.origin;
    self->pos_end = self->pos_start + self->movedir * self->mover.distance;
    // With the origin at 0 and a distance of 56, the door is put at 56 and its course runs from 56
    // to 0. The swap has to come before set_mover_course.
    if (self->spawnflags & DOOR_START_OPEN) {
        self->s.origin = self->pos_end;
        std::swap(self->pos_start, self->pos_end);
    }
    set_mover_course(self);
}

// For a rotating door pos_start and pos_end hold angles.
void set_turning_course(GameEntity* self, int degrees)
{
    self->movedir = turning_axis(self, ROTATING_DOOR_FLAGS);
    self->mover.distance = static_cast<float>(degrees);
    self->pos_start = {};
    self->pos_end = self->movedir * self->mover.distance;
    // For 90 degrees the door starts turned by 90 and its course ends at 0, so the axis is turned
    // round to match.
    if (self->spawnflags & DOOR_START_OPEN) {
        std::swap(self->pos_start, self->pos_end);
        self->movedir = -self->movedir;
    }
    self->s.angles = self->mover.start_ang = self->pos_start;
    self->mover.end_ang = self->pos_end;
    // The hinge stays put, so both ends of the sliding course are the origin.
    self->mover.start_pos = self->mover.end_pos = self->s.origin;
}

void finish_door(GameEntity* self)
{
    if (self->sounds != DOOR_SILENT)
        set_door_sounds(self);
    default_to(self->wait, 3);
    default_to(self->dmg, 2);
    set_mover_pace(self);
    self->mover.phase = MOVERSTATE_BOTTOM;
    self->blocked = saved<door_blocked>;
    self->use = saved<door_use>;

    if (self->health) {
        self->takes_damage = TAKEDMG_YES;
        self->die = saved<door_killed>;
        self->max_health = self->health;
    }
    // Blocking and killing start from the master, so a door without a team has to be its own.
    if (!self->team)
        self->teammaster = self;
    gi.linkentity(self);

    // Teams are linked only after every entity has been spawned.
    const bool opens_by_itself = !self->health && !self->targetname;
    set_think(self, opens_by_itself ? saved<Think_SpawnDoorTrigger> : saved<Think_CalcMoveSpeed>);
}

} // namespace

void set_door_sounds(GameEntity* self)
{
    self->mover.snd_start = gi.soundindex("doors/dr1_strt.wav");
    self->mover.snd_moving = gi.soundindex("doors/dr1_mid.wav");
    self->mover.snd_stop = gi.soundindex("doors/dr1_end.wav");
}

void door_use_areaportals(const GameEntity* self, bool open)
{
    for (const GameEntity* target : entities_named(self->target)) {
        if (is_class(target, "func_areaportal"))
            gi.SetAreaPortalState(target->style, open);
    }
}

void show_message_on_touch(GameEntity* self)
{
    if (!self->targetname || !self->message)
        return;
    precache_sounds({"misc/talk.wav"});
    self->touch = saved<door_touch>;
}

void SP_func_door(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    default_to(self->speed, 100);
    if (deathmatch)
        self->speed *= 2;
    // A lip of 0 counts as unset and becomes 8 here, while SP_func_water passes it on as it is.
    set_sliding_course(self, st.lip ? st.lip : 8);
    cycle_textures(self, DOOR_ANIMATED, SLIDING_DOOR_ANIMATED_FAST);
    finish_door(self);
    if (!self->health)
        show_message_on_touch(self);
}

void SP_func_door_rotating(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    if (!st.distance)
        gi.dprintf("%s at %s with no distance set\n", self->classname, vtos(self->s.origin));
    default_to(self->speed, 100);
    set_turning_course(self, st.distance ? st.distance : 90);
    cycle_textures(self, DOOR_ANIMATED, 0);
    finish_door(self);
    show_message_on_touch(self);
}

void SP_func_water(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    if (self->sounds == WATER_SOUNDS || self->sounds == LAVA_SOUNDS) {
        self->mover.snd_start = gi.soundindex("world/mov_watr.wav");
        self->mover.snd_stop = gi.soundindex("world/stp_watr.wav");
    }
    set_sliding_course(self, st.lip);
    self->mover.phase = MOVERSTATE_BOTTOM;

    default_to(self->speed, 25);
    set_constant_speed(self, self->speed);
    default_to(self->wait, -1);
    self->mover.wait = self->wait;
    // Water that never returns by itself goes back at its next use instead.
    if (self->wait == -1)
        self->spawnflags |= DOOR_TOGGLE;

    self->use = saved<door_use>;
    // door_use moves just those entities that is_door accepts, so under its own classname the
    // water would stay where it is.
    self->classname = "func_door";
    gi.linkentity(self);
}
