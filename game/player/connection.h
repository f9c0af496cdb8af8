// A player entering and leaving the game.
#pragma once

#include "game/engine/basics.h"

Bool32 ClientConnect(GameEntity* player, char* userinfo);
void ClientBegin(GameEntity* player);
void ClientUserinfoChanged(GameEntity* player, char* userinfo);
void ClientDisconnect(GameEntity* player);

// The field of view that the player's user info asks for, as far as the rules allow it.
float chosen_fov(const ClientRecord* client);
