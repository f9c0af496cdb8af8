// The one game that the module runs.
#pragma once

#include "game/engine/config_strings.h"
#include "game/engine/tables.h"
#include "game/records/client.h"
#include "game/records/entity.h"
#include "game/records/level.h"

constexpr const char* GAME_NAME = "Velkor 2 - Ashreign";
constexpr const char* GAME_DATE = "Nov 18 2022"; // also heads every game file

constexpr int FRAMES_PER_SECOND = 10;
constexpr float FRAME_TIME = 0.1F; // seconds

// Tags of the engine's allocator: blocks are released a whole tag at a time.
constexpr int MEMTAG_GAME = 765;
constexpr int MEMTAG_LEVEL = 766;

// Slot 0 of g_edicts is the world, then come the players, then this many slots for their corpses.
constexpr int BODY_QUEUE_SIZE = 8;

extern EngineImports gi;
extern GameExports globals;
extern GameEntity* g_edicts;
extern GameRecord game;
extern LevelRecord level;
extern SpawnTemps st;

// Whether something that ends on this frame number, such as a powerup, is still in force.
inline bool still_running(float end_frame)
{
    return end_frame > static_cast<float>(level.frame_number);
}
