/*
 * Sets up brush entities and answers their triggers. The spawn functions read flags and keys, fill
 * in defaults and store callbacks, which later switch the brush, hurt what it meets or let it
 * fall. State lives in plain entity fields: a nonzero angular velocity means a rotating brush is
 * running, solidity tells whether a wall is there, and count holds a conveyor's parked speed or a
 * portal's state. Where the brush model cannot be set up, the spawn function returns at once and
 * installs nothing.
 */
#include "game/world/brushes.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/world/mover.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t ROTATING_START_ON = 1;
constexpr TurnFlags ROTATING_FLAGS{.reverse = 2, .roll = 4, .pitch = 8};
constexpr std::uint32_t ROTATING_HURTS = 16;
constexpr std::uint32_t ROTATING_STOPS = 32;
constexpr std::uint32_t ROTATING_ANIMATED = 64;
constexpr std::uint32_t ROTATING_ANIMATED_FAST = 128;

constexpr std::uint32_t CONVEYOR_ON = 1;
constexpr std::uint32_t CONVEYOR_TOGGLE = 2;

constexpr std::uint32_t WALL_TRIGGER_SPAWN = 1;
constexpr std::uint32_t WALL_TOGGLE = 2;
constexpr std::uint32_t WALL_START_ON = 4;
constexpr std::uint32_t WALL_ANIMATED = 8;
constexpr std::uint32_t WALL_ANIMATED_FAST = 16;

constexpr std::uint32_t OBJECT_ANIMATED = 2;
constexpr std::uint32_t OBJECT_ANIMATED_FAST = 4;
constexpr Vec3 OBJECT_PLAY{1, 1, 1}; // lets it fall out of a hole of its own size

void rotating_blocked(GameEntity* self, GameEntity* other)
{
    crush(self, other, self->dmg);
}

void rotating_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    if (!self->angular_velocity.is_zero())
        crush(self, other, self->dmg);
}

// Toggles on the angular velocity alone: nonzero stops the brush, zero starts it from movedir and
// speed. So both must be set before the first call.
void rotating_use(GameEntity* self, GameEntity*, GameEntity*)
{
    if (!self->angular_velocity.is_zero()) {
        self->s.sound = 0;
        self->angular_velocity = {};
        self->touch = nullptr;
        return;
    }
    self->s.sound = self->mover.snd_moving;
    self->angular_velocity = self->movedir * self->speed;
    // Touch is installed at each start because stopping removes it. Without this flag the brush
    // hurts only what blocks it.
    if (self->spawnflags & ROTATING_HURTS)
        self->touch = saved<rotating_touch>;
}

// Its count keeps the speed while it stands still.
void func_conveyor_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // Flip first, then test. A belt spawned off with speed 100 has count 100 and speed 0; the
    // first use sets the flag and brings the speed back to 100.
    self->spawnflags ^= CONVEYOR_ON;
    self->speed = self->spawnflags & CONVEYOR_ON ? static_cast<float>(self->count) : 0;
    // Must come after the speed is taken from count. Without TOGGLE a later use can stop the belt,
    // but switching it on again yields speed 0.
    if (!(self->spawnflags & CONVEYOR_TOGGLE))
        self->count = 0;
}

void func_wall_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // Without TOGGLE the wall changes once and then ignores further triggers.
    if (!(self->spawnflags & WALL_TOGGLE))
        self->use = nullptr;
    if (self->solid == SOLIDITY_NONE) {
        materialise_brush(self);
    } else {
        hide_brush(self);
        gi.linkentity(self);
    }
}

// Reached when any of the three switching flags is set, so a wall with TOGGLE alone also starts
// hidden. START_ON keeps it visible, and TOGGLE is then added if absent, so that its use survives
// the first trigger.
void make_wall_switchable(GameEntity* self)
{
    self->spawnflags |= WALL_TRIGGER_SPAWN;
    self->use = saved<func_wall_use>;
    if (!(self->spawnflags & WALL_START_ON)) {
        hide_brush(self);
    } else if (!(self->spawnflags & WALL_TOGGLE)) {
        gi.dprintf("func_wall START_ON without TOGGLE\n");
        self->spawnflags |= WALL_TOGGLE;
    }
}

void func_object_touch(GameEntity* self, GameEntity* other, const Contact& contact)
{
    // Only a level surface counts: a normal with z of 0.9, from a slope, does no damage.
    const bool lands_squarely = contact.normal.z >= 1;
    if (!lands_squarely || other->takes_damage == TAKEDMG_NO)
        return;
    T_Damage(other, {.inflictor = self,
                     .attacker = self,
                     .point = self->s.origin,
                     .damage = self->dmg,
                     .knockback = 1,
                     .means = mod_crush});
}

void func_object_release(GameEntity* self)
{
    self->movetype = MOVE_TOSS;
    self->touch = saved<func_object_touch>;
}

void func_object_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // Cleared first, so the object can be triggered only once.
    self->use = nullptr;
    materialise_brush(self);
    // The release writes to the entity, so it is skipped if the entity did not outlast its
    // appearance.
    if (self->inuse)
        func_object_release(self);
}

void use_killbox(GameEntity* self, GameEntity*, GameEntity*)
{
    KillBox(self);
}

// Its count is 1 while it is open.
void Use_Areaportal(GameEntity* self, GameEntity*, GameEntity*)
{
    // Negation keeps count at exactly 0 or 1, which is passed on as the state of the portal
    // numbered by style.
    self->count = !self->count;
    gi.SetAreaPortalState(self->style, self->count);
}

} // namespace

void SP_func_rotating(GameEntity* self)
{
    if (!make_solid_brush(self, self->spawnflags & ROTATING_STOPS ? MOVE_STOP : MOVE_PUSH))
        return;
    self->movedir = turning_axis(self, ROTATING_FLAGS);
    default_to(self->speed, 100);
    default_to(self->dmg, 2);
    self->use = saved<rotating_use>;
    self->blocked = saved<rotating_blocked>;
    // The velocity is still zero here, so this call starts the brush. It has to follow the axis,
    // speed and damage set above.
    if (self->spawnflags & ROTATING_START_ON)
        rotating_use(self, nullptr, nullptr);
    cycle_textures(self, ROTATING_ANIMATED, ROTATING_ANIMATED_FAST);
    gi.linkentity(self);
}

void SP_func_conveyor(GameEntity* self)
{
    if (!make_solid_brush(self, MOVE_NONE))
        return;
    default_to(self->speed, 100);
    // A belt that starts off parks its speed in count, a whole number, so any fraction is lost.
    if (!(self->spawnflags & CONVEYOR_ON)) {
        self->count = truncated(self->speed);
        self->speed = 0;
    }
    self->use = saved<func_conveyor_use>;
    gi.linkentity(self);
}

void SP_func_wall(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    cycle_textures(self, WALL_ANIMATED, WALL_ANIMATED_FAST);
    if (self->spawnflags & (WALL_TRIGGER_SPAWN | WALL_TOGGLE | WALL_START_ON))
        make_wall_switchable(self);
    gi.linkentity(self);
}

void SP_func_object(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    // Each side moves in by 1: a box 64 units wide becomes 62.
    self->mins += OBJECT_PLAY;
    self->maxs -= OBJECT_PLAY;
    self->clipmask = CLIPMASK_MONSTER;
    default_to(self->dmg, 100);
    cycle_textures(self, OBJECT_ANIMATED, OBJECT_ANIMATED_FAST);

    // Any spawn flag has it wait for a trigger.
    if (self->spawnflags) {
        // The animation flags 2 and 4 count here too, so an animated object also waits.
        hide_brush(self);
        self->use = saved<func_object_use>;
    } else {
        set_think(self, saved<func_object_release>, 2 * FRAME_TIME);
    }
    gi.linkentity(self);
}

void SP_func_killbox(GameEntity* self)
{
    if (!set_brush_model(self))
        return;
    self->use = saved<use_killbox>;
    self->svflags = SVFLAG_NOCLIENT;
}

void SP_func_areaportal(GameEntity* self)
{
    self->use = saved<Use_Areaportal>;
    // Starts as closed, so the first use opens the portal.
    self->count = 0;
}
