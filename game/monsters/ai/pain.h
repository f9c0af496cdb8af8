// The steps of a pain callback. Most are: if (begin_flinch(self)) react(self, one_of_two(FIRST, SECOND));
#pragma once

#include "game/engine/tables.h"
#include "game/records/entity.h"

// The bit of the skin number that shows wounds. The rest of it tells a family's kinds apart.
constexpr int SKIN_WOUNDED = 1;

// Takes the wounded skin below half its greatest health (a real half); true when it is that low.
bool show_wounds(GameEntity* self);

// Pain is shown at most every 3 s. The first only asks, the second also starts that pause.
bool pain_is_due(const GameEntity* self);
bool begin_pain(GameEntity* self);

// At the hardest skill nothing flinches.
bool too_tough_to_flinch();

// The three above in their usual order: true when a pain animation is to be played.
bool begin_flinch(GameEntity* self);

// The flinch for a blow of up to 10 points, of up to 25, or of more.
template <typename Choice>
Choice by_severity(int damage, Choice light, Choice medium, Choice heavy)
{
    return damage <= 10 ? light : damage <= 25 ? medium : heavy;
}

// Whether a blow has thrown it off its feet.
bool is_knocked_up(const GameEntity* self);

// A cry on the voice channel and the animation that goes with it: a pain, or a death.
struct Reaction {
    const char* sound;
    Saved<const MonsterMove> move;
};

void react(GameEntity* self, const Reaction& reaction, float attenuation = ATTENUATION_NORMAL);
