/*
 * Runs a lift between start_pos, its raised place, and end_pos, its lowered one. The phase in the
 * mover decides what a touch, a use or an obstacle does, and the arrival callbacks advance it:
 * from the top it goes down after a wait, while at the bottom it rests until called. Calls come
 * from a separate trigger entity that covers the shaft and finds the platform through its enemy
 * field.
 */
#include "game/world/plat.h"

#include "game/core/entities.h"
#include "game/world/mover.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t PLAT_LOW_TRIGGER = 1;

constexpr float WAIT_AT_TOP = 3;      // seconds
constexpr float WAIT_AFTER_RIDER = 1; // seconds
constexpr float TRIGGER_INSET = 25;   // so that brushing the edge does not call it
constexpr float TRIGGER_HEIGHT = 8;   // above the deck

void plat_hit_bottom(GameEntity* self)
{
    stop_mover_sound(self);
    self->mover.phase = MOVERSTATE_BOTTOM;
}

void plat_go_down(GameEntity* self)
{
    start_mover_sound(self);
    self->mover.phase = MOVERSTATE_DOWN;
    Move_Calc(self, self->mover.end_pos, saved<plat_hit_bottom>);
}

void plat_hit_top(GameEntity* self)
{
    stop_mover_sound(self);
    self->mover.phase = MOVERSTATE_TOP;
    set_think(self, saved<plat_go_down>, WAIT_AT_TOP);
}

void plat_go_up(GameEntity* self)
{
    start_mover_sound(self);
    self->mover.phase = MOVERSTATE_UP;
    Move_Calc(self, self->mover.start_pos, saved<plat_hit_top>);
}

void plat_blocked(GameEntity* self, GameEntity* other)
{
    // Objects are destroyed and the platform carries on; a player or monster is hurt and sends it
    // back the other way.
    if (clear_obstacle(self, other))
        return;
    crush(self, other, self->dmg);
    // The damage can set off other events, so the platform may be gone by now.
    if (!self->inuse)
        return;
    if (self->mover.phase == MOVERSTATE_UP)
        plat_go_down(self);
    else if (self->mover.phase == MOVERSTATE_DOWN)
        plat_go_up(self);
}

// A trigger only frees a platform that has never moved.
void Use_Plat(GameEntity* self, GameEntity* other, GameEntity*)
{
    // A monster in pursuit sends it to the other end. One that fires its death target is like any trigger.
    const bool is_hailed = is_monster(other) && other->health > 0;
    // A hailed platform that is not at the bottom goes down, even in mid-rise. For any other user
    // a think that is already set means it has been moving, and the call is ignored.
    if (is_hailed && self->mover.phase == MOVERSTATE_BOTTOM)
        plat_go_up(self);
    else if (is_hailed || !self->think)
        plat_go_down(self);
}

void Touch_Plat_Center(GameEntity* self, GameEntity* other, const Contact&)
{
    GameEntity* plat = self->enemy;
    // Nothing here removes the trigger along with its platform, so the class is checked before the
    // entity is used.
    if (!is_player(other) || other->health <= 0 || !is_class(plat, "func_plat"))
        return;
    if (plat->mover.phase == MOVERSTATE_BOTTOM)
        plat_go_up(plat);
    else if (plat->mover.phase == MOVERSTATE_TOP)
        think_again(plat, WAIT_AFTER_RIDER);
}

void plat_spawn_inside_trigger(GameEntity* plat, float lip)
{
    GameEntity* trigger = G_Spawn();
    trigger->touch = saved<Touch_Plat_Center>;
    trigger->solid = SOLIDITY_TRIGGER;
    trigger->enemy = plat;

    Vec3& mins = trigger->mins;
    Vec3& maxs = trigger->maxs;
    for (const int axis : {0, 1}) {
        mins[axis] = plat->mins[axis] + TRIGGER_INSET;
        maxs[axis] = plat->maxs[axis] - TRIGGER_INSET;
        // A platform no wider than two insets gets a strip one unit wide from its middle. At 48
        // units, from -24 to 24, the strip runs from 0 to 1.
        if (maxs[axis] <= mins[axis]) {
            mins[axis] = (plat->mins[axis] + plat->maxs[axis]) / 2;
            maxs[axis] = mins[axis] + 1;
        }
    }
    maxs.z = plat->maxs.z + TRIGGER_HEIGHT;
    // Needs pos_start and pos_end to be set. For a platform from 0 to 128 with lip 8 and travel
    // 120, the trigger spans 8 to 136: from the lowered deck to 8 above the raised one.
    // PLAT_LOW_TRIGGER cuts it to 8 to 16.
    mins.z = maxs.z - (plat->pos_start.z - plat->pos_end.z + lip);
    if (plat->spawnflags & PLAT_LOW_TRIGGER)
        maxs.z = mins.z + TRIGGER_HEIGHT;
    gi.linkentity(trigger);
}

// Maps give a platform's rates by the second, and an accelerated move reads them by the frame.
float per_frame(float map_value, float fallback)
{
    // The fallback is already a rate by the frame and is not divided.
    return map_value == 0 ? fallback : map_value / FRAMES_PER_SECOND;
}

} // namespace

void SP_func_plat(GameEntity* self)
{
    self->s.angles = {};
    if (!make_solid_brush(self))
        return;
    self->blocked = saved<plat_blocked>;
    self->use = saved<Use_Plat>;

    self->speed = per_frame(self->speed, 20);
    self->accel = per_frame(self->accel, 5);
    self->decel = per_frame(self->decel, 5);
    default_to(self->dmg, 2);
    set_mover_pace(self);

    const auto lip = static_cast<float>(st.lip ? st.lip : 8);
    // A height from the map replaces the computed travel outright, and the lip then affects just
    // the trigger.
    const float travel = st.height ? static_cast<float>(st.height) : self->maxs.z - self->mins.z - lip;
    self->pos_start = self->s.origin;
    self->pos_end = self->s.origin - Vec3{0, 0, travel};
    set_mover_course(self);
    plat_spawn_inside_trigger(self, lip);

    // The map's position is the raised one. With a targetname the platform stays up there until it
    // is used; otherwise it is lowered before it is linked.
    if (self->targetname) {
        self->mover.phase = MOVERSTATE_UP; // in which its trigger leaves it alone
    } else {
        self->s.origin = self->pos_end;
        self->mover.phase = MOVERSTATE_BOTTOM;
    }
    gi.linkentity(self);

    self->mover.snd_start = gi.soundindex("plats/pt1_strt.wav");
    self->mover.snd_moving = gi.soundindex("plats/pt1_mid.wav");
    self->mover.snd_stop = gi.soundindex("plats/pt1_end.wav");
}
