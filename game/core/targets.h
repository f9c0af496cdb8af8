// How map entities set each other off: by naming one another's targetname.
#pragma once

#include "game/engine/basics.h"

// One of the first eight entities of that name, at random. Null, with a console message, when there is none.
GameEntity* G_PickTarget(const char* targetname);

// After the entity's delay: shows its message to the activator, frees its killtargets and uses its targets.
// The activator may be null; a use callback then gets the world. A target whose own targets are being used
// further up the chain is left out, with a console message.
void G_UseTargets(GameEntity* ent, GameEntity* activator);

// The world stands in for a missing activator, and no message is for it.
bool is_real_activator(const GameEntity* activator);

// A fatal error can cut a chain of targets short. Each map starts with none under way.
void reset_target_chain();
