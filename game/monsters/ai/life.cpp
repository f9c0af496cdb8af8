/*
 * Carries a monster from its spawn through waiting and waking to its death and return. A start
 * function sets the common fields and leaves a first think, which ends in come_to_life; from there
 * the monster walks a path, stands, or hides until its use callback releases it. After death
 * SetMonsterRespawn schedules MonsterRespawn, which runs the family's respawn function again at
 * the recorded spot. The think and use callbacks hold the stage that it has reached, so the steps
 * that replace them have to keep their order.
 */
#include "game/monsters/ai/life.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/targets.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/surroundings.h"

namespace {

constexpr float FOR_GOOD = 1e8F;    // seconds
constexpr float SETTLING_TIME = 1;  // seconds into a level during which walkers are put on the floor
constexpr float RESPAWN_DELAY = 10; // seconds, and up to RESPAWN_SPREAD more
constexpr float RESPAWN_SPREAD = 80;

struct Bearing {
    float turn_speed; // unless the family has its own
    int eye_height;
};

constexpr Bearing WALKER{.turn_speed = 20, .eye_height = 25};
constexpr Bearing FLYER{.turn_speed = 10, .eye_height = 25};
constexpr Bearing SWIMMER{.turn_speed = 10, .eye_height = 10};

bool is_combat_point(const GameEntity* ent)
{
    return is_class(ent, "point_combat");
}

void mark_spawn_point(GameEntity* self)
{
    // The spot is marked at the start and again at the first think, after a walker has dropped to
    // the floor, so the later one stands. A monster that has respawned keeps the spot of its first
    // life.
    if (self->monster.was_respawned)
        return;
    self->spawn_origin = self->s.origin;
    self->spawn_angles = self->s.angles;
}

void monster_start(GameEntity* self, Saved<Think> first_think)
{
    MonsterInfo& monster = self->monster;
    if ((self->spawnflags & MONSTERSPAWN_SIGHT) && !has_ai_flag(self, AIFLAG_FRIENDLY))
        self->spawnflags = (self->spawnflags & ~MONSTERSPAWN_SIGHT) | MONSTERSPAWN_AMBUSH;
    if (!has_ai_flag(self, AIFLAG_FRIENDLY | AIFLAG_UNCOUNTED))
        ++level.monsters_total;

    set_think(self, first_think);
    self->s.renderfx |= RENDER_INTERPOLATE;
    self->s.skinnum = 0;
    self->s.old_origin = self->s.origin;
    self->svflags = (self->svflags & ~SVFLAG_DEADMONSTER) | SVFLAG_MONSTER;
    self->clipmask = CLIPMASK_MONSTER;
    self->takes_damage = TAKEDMG_AIM;
    // Taken from the present value, as standing_height is from the box further down, so a family
    // has to set its health and its box before it calls a start function.
    self->max_health = self->health;
    self->dead_state = DEADSTATE_ALIVE;
    self->air_until = level.level_time + MONSTER_BREATH;
    self->burn_flags = FIREFLAG_BURNABLE | FIREFLAG_POSTURE;
    self->use = saved<monster_use>;
    if (!monster.checkattack)
        monster.checkattack = saved<M_CheckAttack>;
    take_item_from_map(self);

    // A group does not move in step.
    if (const MonsterMove* move = monster.currentmove)
        self->s.frame = move->first_frame + random_below(move->last_frame - move->first_frame + 1);
    monster.quad_until_frame = monster.invulnerable_until_frame = monster.double_until_frame = 0;
    monster.standing_height = self->maxs.z;
    mark_spawn_point(self); // in case it is dead before its first think
}

// A map may name a combat point as a plain target.
void sort_out_target(GameEntity* self)
{
    bool names_combat_point = false;
    bool names_other = false;
    for (const GameEntity* target : entities_named(self->target))
        (is_combat_point(target) ? names_combat_point : names_other) = true;

    // The whole name moves over, even when it also names other things; the message below reports
    // such a mix.
    if (names_combat_point) {
        self->combattarget = self->target;
        self->target = nullptr;
    }
    if (names_other && names_combat_point)
        gi.dprintf("%s at %s has target with mixed types\n", self->classname, vtos(self->s.origin));
}

void report_bad_combat_targets(const GameEntity* self)
{
    for (const GameEntity* target : entities_named(self->combattarget)) {
        if (!is_combat_point(target)) {
            gi.dprintf("%s at %s has a bad combattarget %s : %s at %s\n", self->classname,
                       vtos(self->s.origin), self->combattarget, target->classname, vtos(target->s.origin));
        }
    }
}

// A target that is no path corner is kept, to be fired at its death.
bool set_out_on_path(GameEntity* self)
{
    if (!self->target)
        return false;
    GameEntity* target = G_PickTarget(self->target);
    self->goalentity = self->movetarget = is_class(target, "path_corner") ? target : nullptr;
    if (!target) {
        gi.dprintf("%s can't find target %s at %s\n", self->classname, self->target, vtos(self->s.origin));
        self->target = nullptr;
    }
    if (!self->movetarget)
        return false;

    snap_to_yaw(self, yaw_towards(self, target->s.origin));
    self->monster.walk(self);
    // The corner is kept in movetarget from here on. Left in target, it would be fired by
    // monster_death_use.
    self->target = nullptr;
    return true;
}

void monster_start_go(GameEntity* self)
{
    if (self->health <= 0)
        return;
    mark_spawn_point(self);
    // Comes before the path is sought, so that the name of a combat point has left target by then.
    sort_out_target(self);
    report_bad_combat_targets(self);
    if (!set_out_on_path(self))
        stand_for_good(self);
    set_think(self, saved<monster_think, NEEDS_MONSTER | NEEDS_TO_BE_THINK>);
}

// False when that was the end of the monster itself.
bool clear_its_spot(GameEntity* self)
{
    // Once unlinked, its own box is out of the world while KillBox deals with whatever occupies
    // the spot. The monster itself may be gone afterwards, so callers must stop when this returns
    // false.
    gi.unlinkentity(self);
    KillBox(self);
    return self->inuse;
}

void monster_triggered_spawn(GameEntity* self)
{
    self->s.origin.z += 1;
    if (!clear_its_spot(self))
        return;
    self->solid = SOLIDITY_BOX;
    self->movetype = MOVE_STEP;
    self->svflags &= ~SVFLAG_NOCLIENT;
    // The breath that monster_start gave it may have run out while it waited unseen.
    self->air_until = level.level_time + MONSTER_BREATH;
    gi.linkentity(self);
    monster_start_go(self);

    // The enemy was noted by monster_triggered_spawn_use. A monster set to ambush forgets it again
    // and is left with the path or the stand that monster_start_go gave it.
    if (has_enemy(self) && !(self->spawnflags & MONSTERSPAWN_AMBUSH) &&
        !(self->enemy->flags & ENTFLAG_NOTARGET))
        FoundTarget(self);
    else
        self->enemy = nullptr;
}

// It appears a frame later, so that it cannot kill its activator in the middle of a chain of targets.
void monster_triggered_spawn_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    set_think(self, saved<monster_triggered_spawn, NEEDS_MONSTER | NEEDS_TO_BE_THINK>);
    if (is_player(activator) && !takes_no_enemy(self))
        self->enemy = activator;
    self->use = saved<monster_use>;
}

void monster_triggered_start(GameEntity* self)
{
    self->solid = SOLIDITY_NONE;
    self->movetype = MOVE_NONE;
    self->svflags |= SVFLAG_NOCLIENT;
    // Cancels the think that monster_start_go has just set, which is why come_to_life calls this
    // function after that one. Until it is used, the monster does not think, is not sent to
    // clients and is not solid.
    self->think_time = 0;
    self->use = saved<monster_triggered_spawn_use, NEEDS_MONSTER>;
    gi.linkentity(self);
}

void come_to_life(GameEntity* self, Bearing bearing)
{
    if (!self->inuse)
        return;
    if (self->turn_speed == 0)
        self->turn_speed = bearing.turn_speed;
    self->eye_height = bearing.eye_height;

    // One that was killed before its first think still has to fall.
    if (self->health <= 0) {
        if (self->think_time == 0)
            set_think(self, saved<monster_think, NEEDS_MONSTER | NEEDS_TO_BE_THINK>);
        return;
    }
    monster_start_go(self);
    if (self->spawnflags & MONSTERSPAWN_TRIGGERED)
        monster_triggered_start(self);
}

void report_if_stuck(GameEntity* self)
{
    // A step of no length tests whether it fits where it is.
    if (!M_walkmove(self, 0, 0))
        gi.dprintf("%s in solid at %s\n", self->classname, vtos(self->s.origin));
}

void walkmonster_start_go(GameEntity* self)
{
    // A monster that is to be triggered stays at the height where the map put it, as does one that
    // starts after the first second of the level.
    if (!(self->spawnflags & MONSTERSPAWN_TRIGGERED) && level.level_time < SETTLING_TIME) {
        M_droptofloor(self);
        if (self->groundentity)
            report_if_stuck(self);
    }
    come_to_life(self, WALKER);
}

void flymonster_start_go(GameEntity* self)
{
    report_if_stuck(self);
    come_to_life(self, FLYER);
}

void swimmonster_start_go(GameEntity* self)
{
    come_to_life(self, SWIMMER);
}

} // namespace

void walkmonster_start(GameEntity* self)
{
    monster_start(self, saved<walkmonster_start_go, NEEDS_MONSTER | NEEDS_TO_BE_THINK>);
}

void flymonster_start(GameEntity* self)
{
    self->flags |= ENTFLAG_FLY;
    monster_start(self, saved<flymonster_start_go, NEEDS_MONSTER | NEEDS_TO_BE_THINK>);
}

void swimmonster_start(GameEntity* self)
{
    self->flags |= ENTFLAG_SWIM;
    monster_start(self, saved<swimmonster_start_go, NEEDS_MONSTER | NEEDS_TO_BE_THINK>);
}

void take_item_from_map(GameEntity* self)
{
    if (!st.item)
        return;
    self->item = FindItemByClassname(st.item);
    if (!self->item)
        gi.dprintf("%s at %s has bad item: %s\n", self->classname, vtos(self->s.origin), st.item);
}

void stand_for_good(GameEntity* self)
{
    self->monster.pause_until = level.level_time + FOR_GOOD;
    self->monster.stand(self);
}

void monster_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    // An enemy that it already has is not replaced. Beyond these tests the activator must be a
    // player or a friendly monster.
    if (has_enemy(self) || self->health <= 0 || takes_no_enemy(self) || !exists(activator) ||
        (activator->flags & ENTFLAG_NOTARGET))
        return;
    if (!is_player(activator) && !has_ai_flag(activator, AIFLAG_FRIENDLY))
        return;
    self->enemy = activator;
    FoundTarget(self);
}

void monster_death_use(GameEntity* self)
{
    self->flags &= ~(ENTFLAG_FLY | ENTFLAG_SWIM);
    // The friendly flag is the one that outlives death here; the rest are dropped.
    self->monster.ai_flags &= AIFLAG_FRIENDLY;
    if (self->item) {
        Drop_Item(self, self->item);
        self->item = nullptr;
    }
    // A deathtarget replaces target, so one name is fired and not both, with the enemy as
    // activator.
    if (self->deathtarget)
        self->target = self->deathtarget;
    if (self->target)
        G_UseTargets(self, self->enemy);
}

void SetMonsterRespawn(GameEntity* self)
{
    self->s.sound = 0;
    self->think = saved<MonsterRespawn>;
    // A draw of 0.5 gives 10 + 40 = 50 s. Without a respawn function no time is set, so a body
    // that was laid down with a think_time of 0 stays at rest.
    if (self->monster.respawn_function)
        think_again(self, RESPAWN_DELAY + RESPAWN_SPREAD * random_fraction());
}

void MonsterRespawn(GameEntity* self)
{
    if (skill.value() < SKILL_HARDEST || !self->monster.respawn_function) {
        if (self->s.effects & EFFECT_GIB_TRAIL)
            G_FreeEdict(self);
        return;
    }

    self->s.origin = self->spawn_origin;
    self->s.angles = self->spawn_angles;
    self->svflags &= ~SVFLAG_NOCLIENT;
    // Comes before the respawn function, since it would wipe out flags and callbacks which that
    // function sets. The monster may be freed during that call, hence the test of inuse after it.
    shed_death(self);
    self->monster.respawn_function(self);
    if (!self->inuse)
        return;

    // Set before the new first think, so that mark_spawn_point then leaves the recorded spot
    // alone.
    self->monster.was_respawned = true;
    self->s.effects &= ~EFFECT_GIB_TRAIL;
    // With no target left, its first think lets it stand instead of sending it along the old path.
    self->target = self->combattarget = nullptr;
    self->movetarget = self->enemy = self->goalentity = nullptr;
    if (!clear_its_spot(self))
        return;
    gi.linkentity(self);
    self->s.event = EVENT_PLAYER_TELEPORT;
}

void shed_death(GameEntity* self)
{
    // Left set, this flag would make come_to_life hide the monster again until something used it.
    self->spawnflags &= ~MONSTERSPAWN_TRIGGERED;
    self->flags &= ~ENTFLAG_NO_KNOCKBACK;
    self->touch = nullptr;
    self->burn_until = 0;
    self->monster.ai_flags = 0;
    self->monster.pending_frame = 0;
}
