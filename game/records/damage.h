// One blow: who deals it, where, how hard and by what means.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

constexpr std::uint32_t DMGFLAG_RADIUS = 0x1;
constexpr std::uint32_t DMGFLAG_NO_ARMOR = 0x2; // of either kind
constexpr std::uint32_t DMGFLAG_ENERGY = 0x4;
constexpr std::uint32_t DMGFLAG_NO_KNOCKBACK = 0x8;
constexpr std::uint32_t DMGFLAG_BULLET = 0x10;
constexpr std::uint32_t DMGFLAG_NO_PROTECTION = 0x20;    // passes god mode, invulnerability and team rules
constexpr std::uint32_t DMGFLAG_ARMOR_AND_HEALTH = 0x40; // spends armor, which saves nothing
constexpr std::uint32_t DMGFLAG_NO_BODY_ARMOR = 0x80;    // also costs power armor double
constexpr std::uint32_t DMGFLAG_NO_POWER_ARMOR = 0x100;

// Named as class files name them.
enum MeansOfDeath : std::int32_t {
    mod_unknown,
    mod_blaster,
    mod_shotgun,
    mod_sshotgun,
    mod_machinegun,
    mod_chaingun,
    mod_grenade,
    mod_g_splash,
    mod_rocket,
    mod_r_splash,
    mod_hyperblaster,
    mod_railgun,
    mod_bfg_laser,
    mod_bfg_blast,
    mod_bfg_effect,
    mod_handgrenade,
    mod_hg_splash,
    mod_water,
    mod_slime,
    mod_lava,
    mod_crush,
    mod_killbox,
    mod_falling,
    mod_selfkill,
    mod_held_grenade,
    mod_explosive,
    mod_barrel,
    mod_bomb,
    mod_exit,
    mod_splash,
    mod_target_laser,
    mod_trigger_hurt,
    mod_hit,
    mod_target_blaster,
    mod_freeze,
    mod_pistol,
    mod_flaregun,
    mod_airfist,
    mod_doubleimpact,
    mod_explosivemachinegun,
    mod_pulserifle,
    mod_firethrower,
    mod_streetsweeper,
    mod_clustergrenades,
    mod_railgrenades,
    mod_proxgrenades,
    mod_napalmgrenades,
    mod_stickinggrenades,
    mod_bfgrenades,
    mod_napalmrockets,
    mod_guidedrockets,
    mod_plasma,
    mod_disruptor,
    mod_antimatter,
    mod_positron,
    mod_tripbomb,
    mod_lasertripbomb,
    mod_grapple,
    mod_fire,
    mod_fire_splash,
    mod_on_fire,
    mod_fireball,
    mod_nail,
    mod_supernail,
    mod_vacuum,
    mod_vortex,
    mod_drainer,
    mod_bucky,
    mod_lightning,
    mod_discharge,
    mod_perforator,
    mod_perforator_splash,
    mod_nuke,
    mod_sentryexplode,
    mod_sentrybullet,
};

constexpr int MEANS_OF_DEATH_COUNT = mod_sentrybullet + 1;
static_assert(MEANS_OF_DEATH_COUNT == 75);

// The most points of a blow, either way: beyond anything that a game needs, yet small enough that no sum of
// blows overflows.
constexpr int MAX_DAMAGE = 10'000'000;

// Added to meansOfDeath for damage between team mates.
constexpr int MODFLAG_FRIENDLYFIRE = 0x8000000;

struct Blow {
    GameEntity* inflictor =
        nullptr; // what does it: a missile, a trigger, the attacker itself. Null is the world
    GameEntity* attacker = nullptr; // who is credited. Null is the world
    Vec3 dir;                       // of the push; of any length
    Vec3 point;
    Vec3 normal; // of the surface that was hit, for the sparks or the blood
    int damage = 0;
    int knockback = 0;
    std::uint32_t flags = 0; // DMGFLAG_
    MeansOfDeath means = mod_unknown;
};
