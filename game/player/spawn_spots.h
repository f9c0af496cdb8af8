// Where players enter the map.
#pragma once

#include "game/engine/basics.h"

void SP_info_player_start(GameEntity* self);
void SP_info_player_deathmatch(GameEntity* self);
void SP_info_player_coop(GameEntity* self);
void SP_info_player_intermission(GameEntity* self);

// The distance to the nearest living player.
float PlayersRangeFromSpot(const GameEntity* spot);

// Each gives null on a map without such spots.
GameEntity* SelectDeathmatchSpawnPoint();
GameEntity* SelectFarthestDeathmatchSpawnPoint();
GameEntity* SelectRandomDeathmatchSpawnPoint();
