// The start of every client record, and the records of the engine's player movement step.
#pragma once

#include "game/engine/trace.h"

#include <array>

enum PlayerMoveType : std::int32_t {
    PMTYPE_NORMAL,
    PMTYPE_SPECTATOR,
    PMTYPE_DEAD,
    PMTYPE_GIB,
    PMTYPE_FROZEN
};

// The other bits of pm_flags are the engine's own.
constexpr std::uint8_t PMFLAG_DUCKED = 0x1;
constexpr std::uint8_t PMFLAG_JUMPHELD = 0x2;
constexpr std::uint8_t PMFLAG_TELEPORTHOLD = 0x20; // no movement until pm_time has run out
constexpr std::uint8_t PMFLAG_NOPREDICT = 0x40;

constexpr std::uint8_t BUTTON_ATTACK = 0x1;
constexpr std::uint8_t BUTTON_ANY = 0x80;

constexpr int MAX_STATS = 32;
constexpr int MAX_TOUCHES = 32;

// A position or a velocity in eighths of a unit, or angles in 65536ths of a turn.
using PackedVec3 = std::array<std::int16_t, 3>;

struct PlayerMoveState {
    PlayerMoveType pm_type;
    PackedVec3 origin;
    PackedVec3 velocity;
    std::uint8_t pm_flags; // PMFLAG_
    std::uint8_t pm_time;  // in units of 8 ms
    std::int16_t gravity;
    PackedVec3 delta_angles; // added to the command's angles

    bool operator==(const PlayerMoveState&) const = default;
};

// What a client is told about its own player.
struct PlayerState {
    PlayerMoveState pmove;
    Vec3 viewangles;
    Vec3 viewoffset; // the eye, relative to the origin
    Vec3 kick_angles;
    Vec3 gunangles;
    Vec3 gunoffset;
    std::int32_t gunindex; // 0 shows no weapon
    std::int32_t gunframe;
    std::array<float, 4> blend; // red, green, blue and alpha laid over the screen
    float fov;
    std::uint32_t rdflags;                     // VIEWFLAG_
    std::array<std::int16_t, MAX_STATS> stats; // by STAT_
};

struct ClientHead {
    PlayerState ps;
    std::int32_t ping; // ms, written by the engine
};

struct MoveCommand {
    std::uint8_t msec;
    std::uint8_t buttons; // BUTTON_
    PackedVec3 angles;
    std::int16_t forwardmove;
    std::int16_t sidemove;
    std::int16_t upmove;
    std::uint8_t impulse;
    std::uint8_t lightlevel;
};

struct PlayerMoveRecord {
    PlayerMoveState s; // in and out

    // In.
    MoveCommand cmd;
    Bool32 snapinitial; // s was changed outside the movement step

    // Out.
    std::int32_t numtouch;
    std::array<GameEntity*, MAX_TOUCHES> touchents;
    Vec3 viewangles;
    float viewheight;
    Vec3 mins;
    Vec3 maxs;
    GameEntity* groundentity;
    std::uint32_t watertype;
    std::int32_t waterlevel;

    // How the step sees the world.
    TraceResult (*trace)(const Vec3* start, const Vec3* mins, const Vec3* maxs, const Vec3* end);
    std::uint32_t (*pointcontents)(const Vec3* point);
};

PIN_SIZE(PlayerMoveState, 28);
PIN_OFFSET(PlayerState, stats, 120);
PIN_SIZE(PlayerState, 184);
PIN_SIZE(MoveCommand, 16);
PIN_SIZE(PlayerMoveRecord, 240);
