// The points for capturing, returning and defending a flag.
#pragma once

#include "game/engine/basics.h"

void award_flag_return(GameEntity* player);

// To the player and its whole team.
void award_capture(GameEntity* capturer);

void CTFCheckHurtCarrier(const GameEntity* target, GameEntity* attacker);
void CTFFragBonuses(const GameEntity* victim, GameEntity* attacker);

// Whether no wall hides every corner of the target's box from the viewer's eye.
bool CTFCanSeeBox(const GameEntity* target, const GameEntity* viewer);
