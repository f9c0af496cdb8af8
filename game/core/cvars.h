// The console variables through which an operator sets up the game.
#pragma once

#include "game/core/maths.h"
#include "game/engine/tables.h"

// A variable of the engine's. It tests true while its number is not 0: if (deathmatch) ...
struct Cvar {
    ConsoleVar* record = nullptr;

    explicit operator bool() const { return record->value != 0; }
    float value() const { return record->value; }
    int whole() const { return truncated(record->value); }
    const char* text() const { return record->string; }
};

// The kind of game.
inline Cvar deathmatch, coop, ctf, skill, dedicated, sv_cheats, maxclients, maxentities, cv_game;

// Who may join.
inline Cvar password, spectator_password, needpass, maxspectators, filterban;

// The rules of a match.
inline Cvar dmflags, fraglimit, timelimit, capturelimit, sv_maplist, dropitems, offhandgrapple,
    start_666_time;
inline Cvar ctf_forcejoin, ctf_autoflagspawn, ctf_autospawnnearflag;
inline Cvar nightmare, nighttime, lighttime;
inline Cvar flood_msgs, flood_persecond, flood_waitdelay;

// Classes and the random-weapon table.
inline Cvar enableclass, classfile, setclassskin, autokeybinding;
inline Cvar cv_rwcfgin, cv_rwcfgout, cv_rwcfgdef;

// Physics.
inline Cvar sv_gravity, sv_maxvelocity;

// Weapons and what they leave behind.
inline Cvar g_select_empty, changeframes, maxshells, maxbulletholes, tempents_timelimit;

// What a player sees and hears of its own movement.
inline Cvar gun_x, gun_y, gun_z, sv_rollspeed, sv_rollangle, run_pitch, run_roll, bob_up, bob_pitch, bob_roll;
inline Cvar footsteps, cam_force;

// The values of skill.
constexpr int SKILL_EASY = 0;
constexpr int SKILL_MEDIUM = 1;
constexpr int SKILL_HARD = 2;
constexpr int SKILL_HARDEST = 3;

// The bits of dmflags.
constexpr std::uint32_t DMFLAG_NO_HEALTH = 0x1;
constexpr std::uint32_t DMFLAG_NO_ITEMS = 0x2;
constexpr std::uint32_t DMFLAG_WEAPONS_STAY = 0x4;
constexpr std::uint32_t DMFLAG_NO_FALLING = 0x8;
constexpr std::uint32_t DMFLAG_INSTANT_ITEMS = 0x10;
constexpr std::uint32_t DMFLAG_SAME_LEVEL = 0x20;
constexpr std::uint32_t DMFLAG_SKIN_TEAMS = 0x40;
constexpr std::uint32_t DMFLAG_MODEL_TEAMS = 0x80;
constexpr std::uint32_t DMFLAG_NO_FRIENDLY_FIRE = 0x100;
constexpr std::uint32_t DMFLAG_SPAWN_FARTHEST = 0x200;
constexpr std::uint32_t DMFLAG_FORCE_RESPAWN = 0x400;
constexpr std::uint32_t DMFLAG_NO_ARMOR = 0x800;
constexpr std::uint32_t DMFLAG_ALLOW_EXIT = 0x1000;
constexpr std::uint32_t DMFLAG_INFINITE_AMMO = 0x2000;
constexpr std::uint32_t DMFLAG_QUAD_DROP = 0x4000;
constexpr std::uint32_t DMFLAG_FIXED_FOV = 0x8000;
constexpr std::uint32_t DMFLAG_FORCE_JOIN = 0x20000;
constexpr std::uint32_t DMFLAG_ARMOR_PROTECT = 0x40000;
constexpr std::uint32_t DMFLAG_NO_TECH = 0x80000;

// Whether dmflags has any of these bits, in whatever kind of game.
inline bool dmflag(std::uint32_t bits)
{
    return (static_cast<std::uint32_t>(dmflags.whole()) & bits) != 0;
}

inline bool single_player()
{
    return !deathmatch && !coop;
}

// Whether a password variable asks for one: neither empty nor "none".
bool password_is_set(const Cvar& variable);

void register_console_variables();
