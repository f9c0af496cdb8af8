// The status slots from which clients draw the HUD.
#pragma once

#include "game/records/client.h"

void G_SetStats(GameEntity* player);
void G_SetSpectatorStats(GameEntity* player);

// Shows the player's slots to all who chase it.
void G_CheckChaseStats(GameEntity* player);

// A slot holds 16 bits: a value beyond them shows as the nearest. A null picture shows none.
void set_stat(ClientRecord* client, StatSlot slot, int value);
void set_stat_picture(ClientRecord* client, StatSlot slot, const char* picture);

// True for eight frames, then false for eight.
bool in_blink_phase();
