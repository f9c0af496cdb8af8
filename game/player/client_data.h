// Moving values between a player's entity and its record.
#pragma once

#include "game/engine/basics.h"

void InitClientPersistant(ClientRecord* client);
void InitClientResp(ClientRecord* client);

// Keeps what the players' entities hold before those are thrown away or saved.
void SaveClientData();

// Gives them back to the player's new entity.
void FetchClientEntData(GameEntity* player);
