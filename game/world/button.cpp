/*
 * Runs a button through a cycle: a press moves it to its end position, arrival fires its targets,
 * and after the wait it returns to rest. Each stage names the next as the callback of its move or
 * think, and the mover's phase records the stage. Use, touch and damage all go through
 * button_fire, which checks that phase.
 */
#include "game/world/button.h"

#include "game/core/entities.h"
#include "game/core/targets.h"
#include "game/world/mover.h"
#include "game/world/setup.h"

namespace {

constexpr int BUTTON_SILENT = 1; // a value of the key "sounds"
constexpr int FRAME_RELEASED = 0;
constexpr int FRAME_PRESSED = 1;

void set_blinking(GameEntity* self, std::uint32_t effect)
{
    // Both cycle bits are cleared first, so the two blinks never combine.
    self->s.effects = (self->s.effects & ~(EFFECT_CYCLE_FRAMES_0_1 | EFFECT_CYCLE_FRAMES_2_3)) | effect;
}

void button_done(GameEntity* self)
{
    self->mover.phase = MOVERSTATE_BOTTOM;
    set_blinking(self, EFFECT_CYCLE_FRAMES_0_1);
}

void button_return(GameEntity* self)
{
    self->mover.phase = MOVERSTATE_DOWN;
    Move_Calc(self, self->mover.start_pos, saved<button_done>);
    self->s.frame = FRAME_RELEASED;
    if (self->health)
        self->takes_damage = TAKEDMG_YES;
}

void button_wait(GameEntity* self)
{
    self->mover.phase = MOVERSTATE_TOP;
    set_blinking(self, EFFECT_CYCLE_FRAMES_2_3);
    G_UseTargets(self, self->activator);
    // Firing targets can remove the button itself, so nothing below may touch it then.
    if (!self->inuse)
        return;
    self->s.frame = FRAME_PRESSED;
    // With a wait of -1 no return is scheduled; the phase stays at the top and later presses are
    // refused.
    if (self->mover.wait >= 0)
        set_think(self, saved<button_return>, self->mover.wait);
}

void button_fire(GameEntity* self, GameEntity* activator)
{
    // Stored even if the press is refused, so a second press during the upward move changes who
    // the targets are fired for.
    self->activator = activator;
    // A button on its way back may be pressed again.
    if (self->mover.phase == MOVERSTATE_UP || self->mover.phase == MOVERSTATE_TOP)
        return;
    self->mover.phase = MOVERSTATE_UP;
    start_mover_sound(self);
    Move_Calc(self, self->mover.end_pos, saved<button_wait>);
}

void button_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    button_fire(self, activator);
}

void button_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    if (is_player(other) && other->health > 0)
        button_fire(self, other);
}

void button_killed(GameEntity* self, GameEntity*, GameEntity* attacker, int, Vec3)
{
    self->health = self->max_health;
    // Stays off until button_return, so one press cannot be shot twice.
    self->takes_damage = TAKEDMG_NO;
    button_fire(self, attacker);
}

} // namespace

void SP_func_button(GameEntity* self)
{
    if (!make_solid_brush(self, MOVE_STOP))
        return;
    if (self->sounds != BUTTON_SILENT)
        self->mover.snd_start = gi.soundindex("switches/butn2.wav");
    default_to(self->speed, 40);
    default_to(self->wait, 3);
    set_mover_pace(self);

    self->movedir = G_SetMovedir(self->s.angles);
    self->pos_start = self->s.origin;
    self->pos_end = self->pos_start + self->movedir * slide_distance(self, st.lip ? st.lip : 4);
    set_mover_course(self);

    self->use = saved<button_use>;
    // Touch works only for a button with neither health nor a targetname.
    if (self->health) {
        self->max_health = self->health;
        self->die = saved<button_killed>;
        self->takes_damage = TAKEDMG_YES;
    } else if (!self->targetname) {
        self->touch = saved<button_touch>;
    }
    // Sets the resting phase and blink without a move.
    button_done(self);
    gi.linkentity(self);
}
