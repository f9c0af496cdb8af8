// Getting out of the way of a shot: under a high one, or to the side of a low one.
#pragma once

#include "game/records/entity.h"

// The dodge callback. Chooses between the family's duck and sidestep callbacks; eta is in seconds.
void M_MonsterDodge(GameEntity* self, GameEntity* attacker, float eta, const TraceResult& shot);

// Ends a sidestep.
void monster_done_dodge(GameEntity* self);

// The frame callbacks of a duck. The animation waits on the second until duck_end_time.
void monster_duck_down(GameEntity* self);
void monster_duck_hold(GameEntity* self);
void monster_duck_up(GameEntity* self);

void stand_up_if_crouched(GameEntity* self);

// Sets duck_end_time to just after the shot has passed; the harder the skill, the closer.
void time_duck(GameEntity* self, float eta);

// The usual duck callback: times the duck, goes down and plays the move from its start.
void begin_duck(GameEntity* self, float eta, Saved<const MonsterMove> move);

// Above the easiest skill an attack is not broken off for a duck, which is then called off.
bool declines_to_duck(GameEntity* self, bool is_attacking);

// The usual sidestep callback: breaks into the run, with the same regard for an attack.
void begin_sidestep(GameEntity* self, Saved<const MonsterMove> run, bool is_attacking);
