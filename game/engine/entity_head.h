// The start of every entity record, which the engine reads and writes too.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

constexpr std::uint32_t SVFLAG_NOCLIENT = 1; // not sent to clients
constexpr std::uint32_t SVFLAG_DEADMONSTER = 2;
constexpr std::uint32_t SVFLAG_MONSTER = 4;

enum Solidity : std::int32_t { SOLIDITY_NONE, SOLIDITY_TRIGGER, SOLIDITY_BOX, SOLIDITY_BRUSH };

constexpr int MODELINDEX_WORLD = 1;
constexpr int MODELINDEX_PLAYER = 255; // clients draw the model that the player's skin names

// What clients are told about an entity.
struct EntityState {
    std::int32_t number; // the slot
    Vec3 origin;
    Vec3 angles;
    Vec3 old_origin; // last frame's origin, or the far end of a beam
    std::int32_t modelindex;
    std::int32_t modelindex2;
    std::int32_t modelindex3;
    std::int32_t modelindex4;
    std::int32_t frame;
    std::int32_t skinnum;
    std::uint32_t effects;  // EFFECT_
    std::uint32_t renderfx; // RENDER_
    std::int32_t solid;     // the box, packed by the engine
    std::int32_t sound;     // looping
    std::int32_t event;     // EVENT_; the engine clears it after every frame
};

// An entity's place in the engine's lists: null while it is not linked.
struct AreaLink {
    AreaLink* prev;
    AreaLink* next;
};

struct EntityHead {
    EntityState s;
    ClientRecord* client; // null but for players
    Bool32 inuse;
    std::int32_t linkcount; // raised at every link

    // The engine's own.
    AreaLink area;
    std::int32_t num_clusters;
    std::int32_t clusternums[16];
    std::int32_t headnode;
    std::int32_t areanum;
    std::int32_t areanum2;

    std::uint32_t svflags; // SVFLAG_
    Vec3 mins;             // the box, relative to the origin
    Vec3 maxs;
    Vec3 absmin; // the box in the world, as of the last link
    Vec3 absmax;
    Vec3 size;
    Solidity solid;
    std::uint32_t clipmask; // the CONTENT_ bits that stop it
    GameEntity* owner;      // never collides with it
};

PIN_SIZE(EntityState, 84);
PIN_OFFSET(EntityHead, area, 96);
PIN_OFFSET(EntityHead, svflags, 184);
PIN_OFFSET(EntityHead, owner, 256);
PIN_SIZE(EntityHead, 260);
