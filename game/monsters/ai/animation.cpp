/*
 * Animates monsters one frame a step. play_move only chooses a move; at the next think M_MoveFrame
 * settles the frame, from a pending one or by advancing, and then runs that frame's movement and
 * its extra function. Either may free or kill the monster or change its move, so state is looked
 * at again after such calls.
 */
#include "game/monsters/ai/animation.h"

#include "game/core/entities.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/surroundings.h"

namespace {

bool take_pending_frame(GameEntity* self)
{
    MonsterInfo& monster = self->monster;
    // 0 stands for none. A pending frame outside the current move is kept, not dropped, and the
    // normal advance goes on meanwhile.
    if (monster.pending_frame == 0 || !monster.currentmove->contains(monster.pending_frame))
        return false;
    self->s.frame = monster.pending_frame;
    monster.pending_frame = 0;
    return true;
}

// False when the end of the move left nothing to animate.
bool advance_frame(GameEntity* self)
{
    const MonsterMove* move = self->monster.currentmove;
    if (self->s.frame == move->last_frame && move->on_end) {
        move->on_end(self);
        if (!self->inuse || (self->svflags & SVFLAG_DEADMONSTER))
            return false;
        // The end function usually starts another move, so the old pointer is out of date.
        move = self->monster.currentmove;
    }

    // A move just begun is entered at its first frame, unless the present frame happens to lie
    // inside it; then it goes on from there. A hold meant for the old move ends here.
    if (!move->contains(self->s.frame)) {
        self->s.frame = move->first_frame;
        self->monster.ai_flags &= ~AIFLAG_STAY_ON_FRAME;
    } else if (!has_ai_flag(self, AIFLAG_STAY_ON_FRAME)) {
        self->s.frame = self->s.frame == move->last_frame ? move->first_frame : self->s.frame + 1;
    }
    return true;
}

void act_out_frame(GameEntity* self)
{
    const MonsterMove* move = self->monster.currentmove;
    // The frame must lie within the move, which both ways of choosing it in M_MoveFrame ensure.
    const MonsterFrame& row = move->frames[self->s.frame - move->first_frame];
    Think* const think = self->think;
    const DeadState dead_state = self->dead_state;

    if (row.ai_func)
        row.ai_func(self,
                    has_ai_flag(self, AIFLAG_STAY_ON_FRAME) ? 0 : row.distance * self->monster.move_scale);

    // The step may have been its last. Whatever frees, gibs or bursts a monster also takes over its think.
    if (row.frame_func && self->inuse && self->think == think && self->dead_state == dead_state)
        row.frame_func(self);
}

void M_MoveFrame(GameEntity* self)
{
    // Scheduled first, so that whatever the frame does to the monster's think has the last word.
    think_again(self);
    if (self->monster.currentmove && (take_pending_frame(self) || advance_frame(self)))
        act_out_frame(self);
}

} // namespace

void play_move(GameEntity* self, Move move)
{
    MonsterInfo& monster = self->monster;
    const MonsterMove* given_up = monster.currentmove;
    // A restart that was asked for but never shown goes with its move. Otherwise it would wait and
    // take effect when that move is next played.
    if (given_up && given_up != move && monster.pending_frame == given_up->first_frame)
        monster.pending_frame = 0;
    monster.currentmove = move;
}

void restart_move(GameEntity* self, Move move)
{
    play_move(self, move);
    // Set after play_move, which might drop it. It makes the move begin anew even if it is already
    // playing.
    self->monster.pending_frame = move->first_frame;
    self->monster.ai_flags &= ~AIFLAG_STAY_ON_FRAME;
}

void stand_or_run(GameEntity* self, Move stand, Move run)
{
    play_move(self, holds_ground(self) ? stand : run);
}

void hold_frame_until(GameEntity* self, float time)
{
    if (level.level_time < time)
        self->monster.ai_flags |= AIFLAG_STAY_ON_FRAME;
    else
        self->monster.ai_flags &= ~AIFLAG_STAY_ON_FRAME;
}

void monster_think(GameEntity* self)
{
    M_MoveFrame(self);
    if (!self->inuse)
        return;
    // A changed linkcount means the monster was linked again since the last look, so its ground
    // may have changed.
    if (self->linkcount != self->monster.last_linkcount) {
        self->monster.last_linkcount = self->linkcount;
        M_CheckGround(self);
    }
    M_CatagorizePosition(self);
    M_WorldEffects(self);
    if (self->inuse)
        M_SetEffects(self);
}
