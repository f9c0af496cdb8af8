// It rests at the origin (0, 0, 0). Its first move leads to pos_start and its second to pos_end.
#include "game/world/secret_door.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/world/door.h"
#include "game/world/mover.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t SECRET_ALWAYS_SHOOTABLE = 1;
constexpr std::uint32_t SECRET_FIRST_LEFT = 2;
constexpr std::uint32_t SECRET_FIRST_DOWN = 4;

constexpr float SPEED = 50; // units a second
constexpr float PAUSE = 1;  // seconds between the two moves

// Without a targetname nothing could trigger the door by name, so a shot has to open it.
bool opens_at_any_shot(const GameEntity* self)
{
    return !self->targetname || (self->spawnflags & SECRET_ALWAYS_SHOOTABLE);
}

void await_shots(GameEntity* self)
{
    // A named door without health of its own stays immune to shots. For one that opens at any shot
    // max_health is 0, so the first damage is enough.
    if (!opens_at_any_shot(self) && !self->max_health)
        return;
    self->health = self->max_health;
    self->takes_damage = TAKEDMG_YES;
}

// Runs once the door is back at rest. The health used up by the last opening is restored, and the
// area portals are closed only now that the gap is shut.
void door_secret_done(GameEntity* self)
{
    await_shots(self);
    door_use_areaportals(self, false);
}

void door_secret_move6(GameEntity* self)
{
    Move_Calc(self, {}, saved<door_secret_done>);
}

void door_secret_move5(GameEntity* self)
{
    set_think(self, saved<door_secret_move6>, PAUSE);
}

void door_secret_move4(GameEntity* self)
{
    Move_Calc(self, self->pos_start, saved<door_secret_move5>);
}

void door_secret_move3(GameEntity* self)
{
    // With a wait of -1 the sequence ends here: the door stays open, and so do its area portals.
    if (self->wait != -1)
        set_think(self, saved<door_secret_move4>, self->wait);
}

void door_secret_move2(GameEntity* self)
{
    Move_Calc(self, self->pos_end, saved<door_secret_move3>);
}

void door_secret_move1(GameEntity* self)
{
    set_think(self, saved<door_secret_move2>, PAUSE);
}

void door_secret_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // Being at the origin is the sign of being at rest. A use during a move or a pause is ignored.
    if (!self->s.origin.is_zero())
        return;
    Move_Calc(self, self->pos_start, saved<door_secret_move1>);
    door_use_areaportals(self, true);
}

void door_secret_die(GameEntity* self, GameEntity*, GameEntity* attacker, int, Vec3)
{
    // Further shots cannot kill it again while it is open; await_shots turns damage back on at the
    // end of the cycle.
    self->takes_damage = TAKEDMG_NO;
    door_secret_use(self, attacker, attacker);
}

void door_secret_blocked(GameEntity* self, GameEntity* other)
{
    grind_obstacle(self, other);
}

void set_secret_course(GameEntity* self)
{
    // The angles only say which way the door goes. They are read first and then cleared, so that
    // the brush itself is not turned.
    const Axes axes = AngleVectors(self->s.angles);
    self->s.angles = {};
    const Vec3 aside = self->spawnflags & SECRET_FIRST_DOWN   ? -axes.up
                       : self->spawnflags & SECRET_FIRST_LEFT ? -axes.right
                                                              : axes.right;
    // Each move is as long as the door is in that direction. With zero angles and a size of 64 by
    // 8 by 96, it first steps 8 units to the right and then slides 64 forward.
    const auto own_extent = [self](Vec3 dir) { return dir * std::abs(DotProduct(dir, self->size)); };
    self->pos_start = self->s.origin + own_extent(aside);
    self->pos_end = self->pos_start + own_extent(axes.forward);
}

} // namespace

void SP_func_door_secret(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    set_door_sounds(self);
    default_to(self->dmg, 2);
    default_to(self->wait, 5);
    // Equal rates select the constant move in Move_Calc, where the speed is in units a second.
    set_constant_speed(self, SPEED);
    set_secret_course(self);

    self->blocked = saved<door_secret_blocked>;
    self->use = saved<door_secret_use>;
    self->die = saved<door_secret_die>;
    // Set before await_shots, which copies it into health. A door that opens at any shot loses the
    // health that the map gave it.
    self->max_health = opens_at_any_shot(self) ? 0 : self->health;
    await_shots(self);
    if (!self->health)
        show_message_on_touch(self);

    // From here on it goes by the class name of an ordinary door.
    self->classname = "func_door";
    gi.linkentity(self);
}
