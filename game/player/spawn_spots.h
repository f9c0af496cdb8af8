// Where players enter the map.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

#include <string_view>

constexpr const char* START_SPOT = "info_player_start";
constexpr const char* DEATHMATCH_SPOT = "info_player_deathmatch";

void SP_info_player_start(GameEntity* self);
void SP_info_player_deathmatch(GameEntity* self);
void SP_info_player_coop(GameEntity* self);
void SP_info_player_intermission(GameEntity* self);

// Each gives null on a map without such spots.
GameEntity* SelectDeathmatchSpawnPoint();
GameEntity* SelectRandomDeathmatchSpawnPoint();
GameEntity* random_spot_away_from_players(std::string_view classname);

struct SpawnPoint {
    Vec3 origin;
    Vec3 angles;
};

// Where the player starts its next life. A map that has no spot for it is fatal.
SpawnPoint SelectSpawnPoint(GameEntity* player);
