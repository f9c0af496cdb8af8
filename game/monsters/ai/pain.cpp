/*
 * Decides whether a hurt monster shows its wounds, flinches or cries out. begin_flinch() joins the
 * checks, with next_pain_time on the monster as the shared state that spaces the flinches; react()
 * then plays the result.
 */
#include "game/monsters/ai/pain.h"

#include "game/core/cvars.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/records/globals.h"

namespace {

constexpr float PAIN_INTERVAL = 3;      // seconds
constexpr float KNOCKED_UP_SPEED = 100; // units a second

} // namespace

bool show_wounds(GameEntity* self)
{
    // A real half: of 75 points, 37 is below it. Doubled in 64 bits, since a map may set any health.
    if (2 * std::int64_t{self->health} >= self->max_health)
        return false;
    // Sets only this bit, so the family's kind in the other bits survives.
    self->s.skinnum |= SKIN_WOUNDED;
    return true;
}

bool pain_is_due(const GameEntity* self)
{
    return level.level_time >= self->next_pain_time;
}

bool begin_pain(GameEntity* self)
{
    if (!pain_is_due(self))
        return false;
    self->next_pain_time = level.level_time + PAIN_INTERVAL;
    return true;
}

bool too_tough_to_flinch()
{
    return skill.value() == SKILL_HARDEST;
}

bool begin_flinch(GameEntity* self)
{
    show_wounds(self);
    // begin_pain() comes first, so the pause starts even at the hardest skill, where the answer is
    // still false.
    return begin_pain(self) && !too_tough_to_flinch();
}

bool is_knocked_up(const GameEntity* self)
{
    return self->velocity.z > KNOCKED_UP_SPEED;
}

void react(GameEntity* self, const Reaction& reaction, float attenuation)
{
    play_sound(self, CHANNEL_VOICE, reaction.sound, attenuation);
    play_move(self, reaction.move);
}
