// The jetpack.
#pragma once

#include "game/engine/player_state.h"

void SP_item_jetpak(GameEntity* self);

bool Jet_Active(const GameEntity* player);
void Jet_ApplyJet(GameEntity* player, const MoveCommand& cmd);
bool Jet_AvoidGround(GameEntity* player);
void Jet_BecomeExplosion(GameEntity* player, int damage);
