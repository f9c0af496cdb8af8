// What fills space, and what the engine answers when a box is swept through it.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

constexpr std::uint32_t CONTENT_SOLID = 0x1;
constexpr std::uint32_t CONTENT_WINDOW = 0x2;
constexpr std::uint32_t CONTENT_LAVA = 0x8;
constexpr std::uint32_t CONTENT_SLIME = 0x10;
constexpr std::uint32_t CONTENT_WATER = 0x20;
constexpr std::uint32_t CONTENT_PLAYERCLIP = 0x10000;
constexpr std::uint32_t CONTENT_MONSTERCLIP = 0x20000;
constexpr std::uint32_t CONTENT_MONSTER = 0x2000000;     // every entity with a solid box
constexpr std::uint32_t CONTENT_DEADMONSTER = 0x4000000; // those of them with SVFLAG_DEADMONSTER

constexpr std::uint32_t CLIPMASK_SOLID = CONTENT_SOLID | CONTENT_WINDOW;
constexpr std::uint32_t CLIPMASK_OPAQUE = CONTENT_SOLID | CONTENT_LAVA | CONTENT_SLIME;
constexpr std::uint32_t CLIPMASK_LIQUID = CONTENT_LAVA | CONTENT_SLIME | CONTENT_WATER;
constexpr std::uint32_t CLIPMASK_DEAD = CLIPMASK_SOLID | CONTENT_PLAYERCLIP;
constexpr std::uint32_t CLIPMASK_PLAYER = CLIPMASK_DEAD | CONTENT_MONSTER;
constexpr std::uint32_t CLIPMASK_MONSTER = CLIPMASK_SOLID | CONTENT_MONSTERCLIP | CONTENT_MONSTER;
constexpr std::uint32_t CLIPMASK_SHOT = CLIPMASK_SOLID | CONTENT_MONSTER | CONTENT_DEADMONSTER;
constexpr std::uint32_t CLIPMASK_LASER = CONTENT_SOLID | CONTENT_MONSTER | CONTENT_DEADMONSTER;

constexpr std::uint32_t SURFACE_SKY = 0x4;
constexpr std::uint32_t SURFACE_WARP = 0x8;
constexpr std::uint32_t SURFACE_TRANSLUCENT_33 = 0x10;
constexpr std::uint32_t SURFACE_TRANSLUCENT_66 = 0x20;
constexpr std::uint32_t SURFACE_FLOWING = 0x40;

struct TracePlane {
    Vec3 normal;
    float dist;
    std::uint8_t type;
    std::uint8_t signbits;
    std::uint8_t pad[2];
};

struct TraceSurface {
    char name[16];
    std::uint32_t flags; // SURFACE_
    std::int32_t value;
};

struct TraceResult {
    Bool32 allsolid; // the whole move lay in solid
    Bool32 startsolid;
    float fraction; // of the move that was made
    Vec3 endpos;
    TracePlane plane;
    const TraceSurface* surface;
    std::uint32_t contents;
    GameEntity* ent; // the world when nothing was hit: decide by hit()

    bool hit() const { return fraction < 1; }
    bool hit_sky() const { return surface && (surface->flags & SURFACE_SKY); }
};

PIN_SIZE(TraceResult, 56);
