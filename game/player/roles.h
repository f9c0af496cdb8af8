// Who may play and who may watch.
//
// pers.wantspectator is what the client asks for, and can change at any moment. resp.isspectator is the role
// that it was admitted to, and only changes through the checks here.
#pragma once

#include "game/engine/basics.h"

#include <string_view>

bool asks_to_spectate(std::string_view userinfo);

// A spectator, or an observer who has yet to join a team or a class.
bool is_onlooker(const GameEntity* player);

// Why a connecting client may not have the role that it asks for; null if it may.
const char* refusal_at_door(std::string_view userinfo);

// Gives the player the role that it asks for. If it may not have it, it is told, and its wish is taken back.
bool grant_wanted_role(GameEntity* player);

// For every way into the game (a join menu, "team"): whether the player may play. A spectator must pass the
// password check first, and is told if it does not.
bool admit_as_player(GameEntity* player);
