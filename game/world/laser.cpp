/*
 * Runs a beam that burns what it meets and is switched on and off by use. One second after
 * spawning, target_laser_start sets up its looks, its aim and its first state. While it is on,
 * each think aims at the target, books the next think, burns along the beam and stores where it
 * ended. The spawnflags serve as memory between thinks: one bit says that the laser is on, another
 * that sparks are due.
 */
#include "game/world/laser.h"

#include "game/core/entities.h"
#include "game/items/projectiles/piercing_laser.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t LASER_ON = 1;
constexpr std::uint32_t LASER_WIDE = 64;
constexpr std::uint32_t LASER_SPARK_DUE = 0x80000000; // it has just been switched on, or has turned

struct LaserColour {
    std::uint32_t spawnflag;
    std::int32_t beam;
};

constexpr LaserColour COLOURS[] = {
    {2, BEAM_RED}, {4, BEAM_GREEN}, {8, BEAM_BLUE}, {16, BEAM_YELLOW}, {32, BEAM_ORANGE}};

constexpr int NARROW_WIDTH = 4;
constexpr int WIDE_WIDTH = 16;
constexpr int MANY_SPARKS = 8;
constexpr int FEW_SPARKS = 4; // for a beam that has only turned

// The first match in the table wins, so flags 2 and 4 together give red. Without a colour flag the
// result is 0.
std::int32_t colour_of(const GameEntity* self)
{
    for (const LaserColour& colour : COLOURS) {
        if (self->spawnflags & colour.spawnflag)
            return colour.beam;
    }
    return 0;
}

// The directions are compared exactly, so even a slight movement of the target makes sparks due.
void follow_target(GameEntity* self)
{
    const Vec3 direction = normalized(linked_centre(self->enemy) - self->s.origin);
    if (direction != self->movedir)
        self->spawnflags |= LASER_SPARK_DUE;
    self->movedir = direction;
}

void target_laser_think(GameEntity* self)
{
    // Counted before the aim changes: a laser just switched on has the bit set and gets 8 sparks,
    // while one that turns in this think sets it below and gets 4.
    const int sparks = self->spawnflags & LASER_SPARK_DUE ? MANY_SPARKS : FEW_SPARKS;
    if (still_targets(self, self->enemy))
        follow_target(self);
    else
        self->enemy = nullptr;

    // Set first, as a victim's death may switch the laser off.
    think_again(self);
    const LaserEnd end = burn_through({.source = self,
                                       .attacker = self->activator,
                                       .start = self->s.origin,
                                       .dir = self->movedir,
                                       .damage = self->dmg});
    if (!self->inuse)
        return;
    // A beam is drawn from its origin to old_origin.
    self->s.old_origin = end.trace.endpos;
    // If nothing stops the beam, the sparks stay due until something does.
    if (end.is_stopped && (self->spawnflags & LASER_SPARK_DUE)) {
        self->spawnflags &= ~LASER_SPARK_DUE;
        show_laser_sparks(self, end.trace, sparks);
    }
}

// The flags are set before the direct call to the think, so the beam burns at once and shows its
// full sparks. A laser that starts switched on has no activator and answers for its own damage.
void target_laser_on(GameEntity* self)
{
    if (!self->activator)
        self->activator = self;
    self->spawnflags |= LASER_ON | LASER_SPARK_DUE;
    self->svflags &= ~SVFLAG_NOCLIENT;
    target_laser_think(self);
}

void target_laser_off(GameEntity* self)
{
    self->spawnflags &= ~LASER_ON;
    self->svflags |= SVFLAG_NOCLIENT;
    // Cancels the next think, which ends the chain.
    self->think_time = 0;
}

void target_laser_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    self->activator = activator;
    if (self->spawnflags & LASER_ON)
        target_laser_off(self);
    else
        target_laser_on(self);
}

void take_aim(GameEntity* self)
{
    // Without a target the direction comes from the angles and stays fixed. With one,
    // follow_target works it out at each think.
    if (!self->target) {
        self->movedir = G_SetMovedir(self->s.angles);
        return;
    }
    self->enemy = entities_named(self->target).first();
    if (!self->enemy)
        gi.dprintf("%s at %s: %s is a bad target\n", self->classname, vtos(self->s.origin), self->target);
}

void target_laser_start(GameEntity* self)
{
    self->s.renderfx |= RENDER_BEAM | RENDER_TRANSLUCENT;
    self->s.modelindex = MODELINDEX_WORLD; // any model will do, but without one it is not sent
    // For a beam the frame holds its width and the skin number its colour.
    self->s.frame = self->spawnflags & LASER_WIDE ? WIDE_WIDTH : NARROW_WIDTH;
    self->s.skinnum = colour_of(self);
    take_aim(self);
    default_to(self->dmg, 1);
    self->use = saved<target_laser_use, NEEDS_THINK>;
    self->think = saved<target_laser_think, NEEDS_THINK>;
    self->mins = {-8, -8, -8};
    self->maxs = {8, 8, 8};
    gi.linkentity(self);

    if (self->spawnflags & LASER_ON)
        target_laser_on(self);
    else
        target_laser_off(self);
}

} // namespace

void SP_target_laser(GameEntity* self)
{
    set_think(self, saved<target_laser_start>, 1); // its target must be in place first
}
