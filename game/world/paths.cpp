/*
 * Guides monsters through touch triggers: an entity reacts only to the waypoint that its
 * movetarget names. Path corners hand it the next corner, with an optional jump or pause, while
 * combat points send it on, make it hold ground or release it. Both then or beforehand fire their
 * pathtarget through use_pathtarget. The spawn functions at the end set up these triggers and two
 * plain markers.
 */
#include "game/world/paths.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/targets.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t COMBAT_POINT_HOLD = 1;
constexpr float FOR_GOOD = 100000000; // seconds

void stand_for(GameEntity* monster, float seconds)
{
    monster->monster.pause_until = level.level_time + seconds;
    if (monster->monster.stand)
        monster->monster.stand(monster);
}

void jump_onto(GameEntity* monster, const GameEntity* corner)
{
    monster->s.origin = corner->s.origin;
    // Lines up the undersides of both boxes. With the corner at height 100 and mins.z of -8 and
    // -24, the monster is put at 116 and its feet at 92.
    monster->s.origin.z += corner->mins.z - monster->mins.z;
    monster->s.event = EVENT_TELEPORT;
}

void path_corner_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    if (other->movetarget != self || other->enemy)
        return;
    use_pathtarget(self, other);
    // Firing the targets may have removed the monster.
    if (!other->inuse)
        return;

    GameEntity* next = self->target ? G_PickTarget(self->target) : nullptr;
    // The corner jumped to counts as reached: its own wait and pathtarget play no part, and the
    // monster heads for that corner's target.
    if (next && (next->spawnflags & CORNER_TELEPORT)) {
        jump_onto(other, next);
        next = G_PickTarget(next->target);
    }
    other->goalentity = other->movetarget = next;

    if (self->wait != 0)
        stand_for(other, self->wait);
    else if (!next)
        stand_for(other, FOR_GOOD);
    else
        other->goal_yaw = vectoyaw(next->s.origin - other->s.origin);
}

// Only the first monster to arrive is sent on.
void send_onward(GameEntity* self, GameEntity* monster)
{
    monster->target = self->target;
    monster->goalentity = monster->movetarget = G_PickTarget(self->target);
    if (!monster->movetarget) {
        gi.dprintf("%s at %s target %s does not exist\n", self->classname, vtos(self->s.origin),
                   self->target);
        // Pointing back at this corner makes point_combat_touch release the monster as if there
        // had been no target.
        monster->movetarget = self;
    }
    // Later arrivals find no target and are treated as being at their destination.
    self->target = nullptr;
}

// Names the one to credit for the fired targets: the first player among enemy, old enemy and
// activator, or else the monster itself.
GameEntity* player_behind(GameEntity* monster)
{
    for (GameEntity* candidate : {monster->enemy, monster->oldenemy, monster->activator}) {
        if (is_player(candidate))
            return candidate;
    }
    return monster;
}

void point_combat_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    if (other->movetarget != self)
        return;

    if (self->target) {
        send_onward(self, other);
    } else if ((self->spawnflags & COMBAT_POINT_HOLD) && !(other->flags & (ENTFLAG_FLY | ENTFLAG_SWIM))) {
        other->monster.ai_flags |= AIFLAG_HOLD_GROUND;
        stand_for(other, FOR_GOOD);
    }

    // True unless the monster was sent on. One that was sent on keeps AIFLAG_TO_COMBAT_POINT for
    // the next leg.
    if (other->movetarget == self) {
        other->target = nullptr;
        other->movetarget = nullptr;
        other->goalentity = other->enemy;
        other->monster.ai_flags &= ~AIFLAG_TO_COMBAT_POINT;
    }
    use_pathtarget(self, player_behind(other));
}

} // namespace

void place_waypoint(GameEntity* self, Saved<Touch> touch, Vec3 reach)
{
    self->solid = SOLIDITY_TRIGGER;
    self->touch = touch;
    self->mins = -reach;
    self->maxs = reach;
    self->svflags |= SVFLAG_NOCLIENT;
    gi.linkentity(self);
}

void use_pathtarget(GameEntity* self, GameEntity* activator)
{
    if (!self->pathtarget)
        return;
    // G_UseTargets reads target, so pathtarget takes its place during the call. The old value is
    // put back unless the entity was freed by what it fired.
    const char* target = self->target;
    self->target = self->pathtarget;
    G_UseTargets(self, activator);
    if (self->inuse)
        self->target = target;
}

void SP_path_corner(GameEntity* self)
{
    if (!self->targetname)
        reject(self, "with no targetname");
    else
        place_waypoint(self, saved<path_corner_touch>, {8, 8, 8});
}

void SP_point_combat(GameEntity* self)
{
    if (!freed_in_deathmatch(self))
        place_waypoint(self, saved<point_combat_touch>, {8, 8, 16});
}

void SP_info_null(GameEntity* self)
{
    G_FreeEdict(self);
}

void SP_info_notnull(GameEntity* self)
{
    // This marker is not linked here, so its absolute bounds are set by hand to a single point.
    self->absmin = self->absmax = self->s.origin;
}
