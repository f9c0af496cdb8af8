/*
 * Lets a monster evade a shot that is on its way. M_MonsterDodge weighs the warning time, luck and
 * the height of the impact, then hands over to the family's duck or sidestep callback.
 * AIFLAG_CROUCHED and AIFLAG_EVADING record which is under way; both are set before the callback
 * runs, so that it can take them back when an attack matters more.
 */
#include "game/monsters/ai/dodging.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/senses.h"

namespace {

constexpr float DUCK_DEPTH = 32;

// A shot that arrives sooner is too fast to dodge, and one that arrives later is no threat yet.
constexpr float SHORTEST_WARNING = 0.1F; // seconds
constexpr float LONGEST_WARNING = 5;

bool can_duck(const GameEntity* self)
{
    return self->monster.duck && self->monster.duck_up;
}

void sidestep_from(GameEntity* self, Vec3 impact)
{
    MonsterInfo& monster = self->monster;
    // An impact on its right gives a positive product, and it slides left, away from the shot.
    monster.slide_left = DotProduct(AngleVectors(self->s.angles).right, impact - self->s.origin) >= 0;
    if (can_duck(self) && has_ai_flag(self, AIFLAG_CROUCHED))
        monster.duck_up(self);
    monster.ai_flags |= AIFLAG_EVADING;
    monster.attack_mode = ATTACKMODE_SLIDE;
    monster.sidestep(self);
}

bool presses_on(bool is_attacking)
{
    return is_attacking && skill.value() > SKILL_EASY;
}

} // namespace

void M_MonsterDodge(GameEntity* self, GameEntity* attacker, float eta, const TraceResult& shot)
{
    const float luck = random_fraction();
    const bool can_sidestep = self->monster.sidestep && !holds_ground(self);
    if (self->health <= 0 || (!can_duck(self) && !can_sidestep))
        return;

    // Comes before the timing and luck tests, so even a shot that it does not dodge gives it an
    // enemy.
    if (!has_enemy(self)) {
        self->enemy = attacker;
        FoundTarget(self);
    }
    if (eta < SHORTEST_WARNING || eta > LONGEST_WARNING || luck > 0.25F * (skill.value() + 1))
        return;
    if (can_sidestep && has_ai_flag(self, AIFLAG_EVADING))
        return;

    // A linked box is a unit larger than the real one.
    const float lowest_top = self->absmax.z - (can_duck(self) ? DUCK_DEPTH + 1 : 0);
    // With a linked top at 57 a duck brings the head down to 24. An impact at 20 would still hit
    // and calls for a sidestep; one at 40 passes over a ducked monster.
    if (shot.endpos.z <= lowest_top || has_ai_flag(self, AIFLAG_CROUCHED)) {
        if (can_sidestep)
            sidestep_from(self, shot.endpos);
    } else if (can_duck(self) && level.level_time >= self->monster.duck_ready_time) {
        monster_done_dodge(self);
        self->monster.ai_flags |= AIFLAG_CROUCHED;
        self->monster.duck(self, eta);
    }
}

void monster_done_dodge(GameEntity* self)
{
    self->monster.ai_flags &= ~AIFLAG_EVADING;
}

void monster_duck_down(GameEntity* self)
{
    MonsterInfo& monster = self->monster;
    monster.ai_flags |= AIFLAG_CROUCHED;
    self->takes_damage = TAKEDMG_YES;
    // Measured from the standing height, not the present one, so a second call does not shrink the
    // box further.
    self->maxs.z = monster.standing_height - DUCK_DEPTH;
    if (monster.duck_end_time < level.level_time)
        monster.duck_end_time = level.level_time + 1;
    gi.linkentity(self);
}

void monster_duck_hold(GameEntity* self)
{
    hold_frame_until(self, self->monster.duck_end_time);
}

void monster_duck_up(GameEntity* self)
{
    self->monster.ai_flags &= ~AIFLAG_CROUCHED;
    self->maxs.z = self->monster.standing_height;
    self->takes_damage = TAKEDMG_AIM;
    self->monster.duck_ready_time = level.level_time;
    gi.linkentity(self);
}

void stand_up_if_crouched(GameEntity* self)
{
    if (has_ai_flag(self, AIFLAG_CROUCHED))
        monster_duck_up(self);
}

void time_duck(GameEntity* self, float eta)
{
    // One level below the hardest the margin is 0.1 s, so a shot due in 0.5 s keeps it down for
    // 0.6 s.
    const float margin = skill.value() == SKILL_EASY ? 1 : 0.1F * (SKILL_HARDEST - skill.value());
    self->monster.duck_end_time = level.level_time + eta + margin;
}

void begin_duck(GameEntity* self, float eta, Move move)
{
    // The end time is set first, or monster_duck_down could find a stale one and put a whole
    // second in its place.
    time_duck(self, eta);
    monster_duck_down(self);
    restart_move(self, move);
}

bool declines_to_duck(GameEntity* self, bool is_attacking)
{
    if (!presses_on(is_attacking))
        return false;
    self->monster.ai_flags &= ~AIFLAG_CROUCHED;
    return true;
}

void begin_sidestep(GameEntity* self, Move run, bool is_attacking)
{
    if (presses_on(is_attacking))
        monster_done_dodge(self);
    else
        play_move(self, run);
}
