// Putting a player into the world.
#pragma once

#include "game/engine/basics.h"

// Starts a new life at a spawn spot, or parks the player there as an onlooker.
void PutClientInServer(GameEntity* player);

// The same for a player who holds nothing of this map yet.
void place_player(GameEntity* player);

// Takes the player out of sight and lets it fly through walls.
void park_player(GameEntity* player);

// After a death. In single player it opens the menu of saved games instead.
void respawn(GameEntity* player);

// Changes between playing and watching, if the player may.
void spectator_respawn(GameEntity* player);

// Shows a player who was just put into the game teleporting in, and holds it still for a moment.
void show_arrival(GameEntity* player);
