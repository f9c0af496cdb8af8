// The state of the running map, of the game across maps, and of the entity being read from a map.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

// Cleared when a map is spawned. Its field order is also that of level files.
struct LevelRecord {
    std::int32_t frame_number;
    float level_time; // seconds: always frame_number tenths

    char display_name[64];
    char current_map[64];
    char nextmap[64];

    float intermission_start; // 0 while none runs
    const char* changemap;    // where it leads
    Bool32 exit_pending;      // the next frame leaves the level
    Vec3 intermission_pos;
    Vec3 intermission_view;

    // What monsters may notice, each with the frame in which it happened.
    GameEntity* sight_client; // the one player that they look for in this frame
    GameEntity* sight_entity; // a monster that has just seen a player
    std::int32_t sight_entity_frame;
    GameEntity* sound_entity; // a player's or a weapon's noise
    std::int32_t sound_entity_frame;
    GameEntity* sound2_entity; // an impact
    std::int32_t sound2_entity_frame;

    std::int32_t health_pic;
    std::int32_t secrets_total;
    std::int32_t secrets_found;
    std::int32_t goals_total;
    std::int32_t goals_found;
    std::int32_t monsters_total;
    std::int32_t monsters_killed;

    GameEntity* running_entity;
    std::int32_t body_queue_next;
    std::int32_t cubes_taken; // power cubes numbered so far in coop
};

// Its field order is also that of game files.
struct GameRecord {
    char help_text1[512];
    char help_text2[512];
    std::int32_t help_changes;
    ClientRecord* client_records; // record i belongs to slot i + 1
    char spawn_target[512];       // the targetname of the spot where players enter this map
    std::int32_t maxclients;
    std::int32_t maxentities;
    std::uint32_t cross_level_flags;
    std::int32_t item_count;
    Bool32 autosave;
};

// The map keys that are no fields of an entity. Zero but while that entity is being spawned.
struct SpawnTemps {
    const char* sky;
    float skyrotate;
    Vec3 skyaxis;
    const char* nextmap;
    std::int32_t lip;
    std::int32_t distance;
    std::int32_t height;
    const char* noise;
    float pausetime;
    const char* item;
    const char* gravity;
    float minyaw;
    float maxyaw;
    float minpitch;
    float maxpitch;
};

PIN_OFFSET(LevelRecord, changemap, 204);
PIN_OFFSET(LevelRecord, sight_client, 236);
PIN_OFFSET(LevelRecord, running_entity, 292);
PIN_SIZE(LevelRecord, 304);
PIN_OFFSET(GameRecord, client_records, 1028);
PIN_SIZE(GameRecord, 1564);
PIN_SIZE(SpawnTemps, 68);
