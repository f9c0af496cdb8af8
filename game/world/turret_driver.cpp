// A driver's target_ent is its breach. Its move_origin is its seat: the distance from the breach's axis, the
// yaw about it and the height above it.
#include "game/world/turret_driver.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/targets.h"
#include "game/monsters/ai/life.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/infantry.h"
#include "game/world/setup.h"
#include "game/world/turret.h"

namespace {

// Runs a soldier who aims a turret without moving or firing by himself. His first think ties him
// to the targeted breach, records his seat and joins him to the team; after that, each think looks
// for an enemy, writes the wanted aim into the breach and raises its fire request when the
// interval is over. The breach's own think limits that aim, moves him along and shoots. On death
// he gives up the breach and the team before the common infantry death runs.
constexpr Prop DRIVER{.model = "models/monsters/infantry/tris.md2",
                      .mins = {-16, -16, -24},
                      .maxs = {16, 16, 32},
                      .renderfx = RENDER_INTERPOLATE};

// Null when it has none, or that was removed.
GameEntity* breach_of(const GameEntity* self)
{
    // The breach must also still name this driver as owner, so one that was vacated or taken over
    // is no longer steered.
    return exists(self->target_ent) && self->target_ent->owner == self ? self->target_ent : nullptr;
}

bool keeps_enemy_in_sight(GameEntity* self)
{
    if (!exists(self->enemy) || self->enemy->health <= 0)
        self->enemy = nullptr;

    MonsterInfo& mind = self->monster;
    if (!self->enemy) {
        if (!FindTarget(self) || !self->enemy)
            return false;
    } else if (!visible(self, self->enemy)) {
        mind.ai_flags |= AIFLAG_SIGHT_LOST;
        return false;
    } else if (!(mind.ai_flags & AIFLAG_SIGHT_LOST)) {
        return true;
    }
    // Reached with a new enemy or one seen again after being lost, so the stamp marks when the
    // present spell of sight began. Unbroken sight returns earlier and leaves it alone.
    mind.trail_stamp = level.level_time;
    mind.ai_flags &= ~AIFLAG_SIGHT_LOST;
    return true;
}

void turret_driver_think(GameEntity* self)
{
    // Asked for before the early returns, so a driver without breach or enemy keeps looking.
    think_again(self);
    GameEntity* breach = breach_of(self);
    if (!breach || !keeps_enemy_in_sight(self))
        return;

    // The aim follows the enemy between shots too, as the interval is tested only afterwards.
    breach->move_angles = vectoangles(eye_position(self->enemy) - breach->s.origin);
    if (level.level_time < self->monster.next_attack_time)
        return;
    self->monster.next_attack_time = level.level_time + turret_firing_interval(breach);
    breach->spawnflags |= TURRET_FIRE_REQUEST;
}

// As the team's last member it is pushed together with the breach and the base.
void join_team(GameEntity* self, GameEntity* master)
{
    GameEntity* last = master;
    // A master without followers is its own last member, and the driver is then chained directly
    // to it.
    while (last->teamchain)
        last = last->teamchain;
    last->teamchain = self;
    self->teammaster = master;
    self->flags |= ENTFLAG_TEAM_SLAVE;
}

void turret_driver_link(GameEntity* self)
{
    set_think(self, saved<turret_driver_think>);
    GameEntity* breach = G_PickTarget(self->target);
    // A breach that already has an owner is refused, so two drivers never share one.
    if (!is_class(breach, "turret_breach") || breach->owner)
        return;

    GameEntity* master = turret_master(breach);
    self->target_ent = breach;
    breach->owner = master->owner = self;
    self->s.angles = breach->s.angles;
    const Vec3 offset = self->s.origin - breach->s.origin;
    // An offset of (-40, 0, 20) is stored as distance 40, yaw 180 and height 20, the form from
    // which serve_driver rebuilds the seat.
    self->move_origin = {VectorLength({offset.x, offset.y, 0}), AnglesNormalize(vectoangles(offset))[YAW],
                         offset.z};
    join_team(self, master);
}

void turret_driver_die(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point)
{
    if (GameEntity* breach = breach_of(self))
        vacate_turret(breach);
    // Leaving comes before the links are cleared, and both before the infantry death, so that the
    // body is no longer pushed with the turret.
    leave_team(self);
    self->teammaster = self->teamchain = nullptr;
    self->flags &= ~ENTFLAG_TEAM_SLAVE;
    infantry_die(self, inflictor, attacker, damage, point);
}

} // namespace

void SP_turret_driver(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    self->team = nullptr; // it joins its breach's team by itself, and only once
    self->movetype = MOVE_PUSH;
    self->clipmask = CLIPMASK_MONSTER;
    self->svflags |= SVFLAG_MONSTER;
    self->flags |= ENTFLAG_NO_KNOCKBACK;
    self->s.old_origin = self->s.origin;

    self->health = 100;
    self->gib_limit = 0;
    self->mass = 200;
    self->eye_height = 24;
    self->takes_damage = TAKEDMG_AIM;
    self->burn_flags = FIREFLAG_BURNABLE | FIREFLAG_POSTURE;
    self->die = saved<turret_driver_die>;
    self->use = saved<monster_use>;
    self->monster.stand = saved<infantry_stand>;
    self->monster.ai_flags |= AIFLAG_HOLD_GROUND | AIFLAG_CROUCHED;
    ++level.monsters_total;

    take_item_from_map(self);
    // Linking waits for a think because the breach may spawn after its driver.
    set_think(self, saved<turret_driver_link>);
    place_prop(self, DRIVER);
}

bool is_turret_driver(const GameEntity* ent)
{
    // Frozen, it keeps the think that it had parked.
    for (Think* const think : {ent->think.operator Think*(), ent->frozen_think.operator Think*()}) {
        if (think == turret_driver_link || think == turret_driver_think)
            return true;
    }
    return false;
}
