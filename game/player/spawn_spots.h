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

// Which two spots near the living a random choice leaves out, when there are more than two. AS_MET ranks
// the spots as they come in their order, and a spot that loses first place does not move down to second;
// NEAREST_TWO leaves out the two that really are nearest.
enum class Shunned { AS_MET, NEAREST_TWO };
GameEntity* random_spot_away_from_players(std::string_view classname, Shunned shunned);

struct SpawnPoint {
    Vec3 origin;
    Vec3 angles;
};

// Where the player starts its next life. A map that has no spot for it is fatal.
SpawnPoint SelectSpawnPoint(GameEntity* player);
