// The record of everything in a map. Its field order is also that of level files.
// Times are level times in seconds unless a comment says otherwise.
#pragma once

#include "game/engine/entity_head.h"
#include "game/engine/presentation.h"
#include "game/records/callbacks.h"
#include "game/records/item.h"
#include "game/records/monster.h"
#include "game/records/mover.h"

constexpr std::uint32_t ENTFLAG_FLY = 0x1;
constexpr std::uint32_t ENTFLAG_SWIM = 0x2;
constexpr std::uint32_t ENTFLAG_LASER_IMMUNE = 0x4;
constexpr std::uint32_t ENTFLAG_IN_WATER = 0x8; // as of the last frame
constexpr std::uint32_t ENTFLAG_GODMODE = 0x10;
constexpr std::uint32_t ENTFLAG_NOTARGET = 0x20;
constexpr std::uint32_t ENTFLAG_SLIME_IMMUNE = 0x40;
constexpr std::uint32_t ENTFLAG_LAVA_IMMUNE = 0x80;
constexpr std::uint32_t ENTFLAG_PARTIAL_GROUND = 0x100; // stands on a ledge
constexpr std::uint32_t ENTFLAG_TEAM_SLAVE = 0x400;     // a team member other than the first
constexpr std::uint32_t ENTFLAG_NO_KNOCKBACK = 0x800;
constexpr std::uint32_t ENTFLAG_POWER_SHIELD = 0x1000;
constexpr std::uint32_t ENTFLAG_POWER_SCREEN = 0x2000;
constexpr std::uint32_t ENTFLAG_FROZEN = 0x4000;
constexpr std::uint32_t ENTFLAG_FROZEN_FLYER = 0x8000; // flies again when it thaws
constexpr std::uint32_t ENTFLAG_DECOY = 0x10000;       // draws homing rockets
constexpr std::uint32_t ENTFLAG_RESPAWN = 0x80000000;  // a taken item that stays to come back

// The spawn flags that keep an entity out of a game. The low byte means something else for every class.
constexpr std::uint32_t SPAWNFLAG_SKIP_EASY = 0x100;
constexpr std::uint32_t SPAWNFLAG_SKIP_MEDIUM = 0x200;
constexpr std::uint32_t SPAWNFLAG_SKIP_HARD = 0x400;
constexpr std::uint32_t SPAWNFLAG_SKIP_DEATHMATCH = 0x800;
constexpr std::uint32_t SPAWNFLAG_SKIP_COOP = 0x1000;

// GameEntity::burn_flags: whether an entity can burn, and where the flames sit on it.
constexpr std::uint32_t FIREFLAG_HEIGHT_MASK = 0xFF; // units above the origin
constexpr std::uint32_t FIREFLAG_HEIGHT_NEGATIVE = 0x100;
constexpr std::uint32_t FIREFLAG_DEAD_RESET = 0x200; // the height is ignored once it is dead
constexpr std::uint32_t FIREFLAG_POSTURE = 0x400;    // higher while it stands, lower once it lies
constexpr std::uint32_t FIREFLAG_ADD_VIEWHEIGHT = 0x800;
constexpr std::uint32_t FIREFLAG_BURNABLE = 0x1000;

enum MoveType : std::int32_t {
    MOVE_NONE,
    MOVE_NOCLIP,
    MOVE_PUSH, // a brush that pushes what is in its way
    MOVE_STOP, // a brush that stops at it
    MOVE_WALK, // players: the engine moves them
    MOVE_STEP,
    MOVE_FLY,
    MOVE_TOSS,
    MOVE_FLYMISSILE,
    MOVE_BOUNCE,
    MOVE_WALLBOUNCE, // bounces without gravity and keeps its speed
    MOVE_FROZEN,     // never stored
    MOVE_FALLFLOAT,
    MOVE_RIDE, // never stored
    MOVE_STUCK,
    MOVE_HOMING,
};

enum TakesDamage : std::int32_t { TAKEDMG_NO, TAKEDMG_YES, TAKEDMG_AIM };

enum DeadState : std::int32_t { DEADSTATE_ALIVE = 0, DEADSTATE_DEAD = 2 };

// GameEntity::water_depth
constexpr int DEPTH_DRY = 0;
constexpr int DEPTH_FEET = 1;
constexpr int DEPTH_WAIST = 2;
constexpr int DEPTH_HEAD = 3;

struct GameEntity : EntityHead {
    MoveType movetype;
    std::uint32_t flags; // ENTFLAG_
    const char* model;   // "*N" for a brush model of the map, else a path
    float freed_time;
    const char* message;
    const char* classname;
    std::uint32_t spawnflags;
    float time_mark; // a time stamp whose meaning depends on the class
    float reserved1;

    // All but team name other entities by their targetname.
    const char* target;
    const char* targetname;
    const char* killtarget;
    const char* team;
    const char* pathtarget;
    const char* deathtarget;
    const char* combattarget;
    GameEntity* target_ent;

    float speed;
    float accel;
    float decel;
    Vec3 movedir;
    Vec3 pos_start;
    Vec3 pos_end;
    Vec3 velocity;         // units a second
    Vec3 angular_velocity; // degrees a second
    std::int32_t mass;
    float air_until;
    float gravity_scale; // goes back to 1 each time gravity is applied

    GameEntity* goalentity; // where a monster walks to
    GameEntity* movetarget; // the path corner that it follows
    float turn_speed;       // degrees a frame
    float goal_yaw;

    float think_time; // 0 is never
    Saved<Think> prethink;
    Saved<Think> think;
    Saved<Meet> blocked;
    Saved<Touch> touch;
    Saved<Use> use;
    Saved<Pain> pain;
    Saved<Die> die;

    // Each keeps something from being repeated too soon.
    float next_touch_time;
    float next_pain_time;
    float next_hurt_time;
    float next_fly_sound_time;
    float effect_time;

    std::int32_t health;
    std::int32_t max_health;
    std::int32_t gib_limit; // the health at or below which the body bursts
    DeadState dead_state;
    std::uint32_t alert_until; // whole seconds
    float armor_flash_until;
    const char* map;
    std::int32_t eye_height;
    TakesDamage takes_damage;
    std::int32_t dmg;
    std::int32_t splash_dmg;
    float splash_radius;
    std::int32_t sounds;
    std::int32_t count;

    GameEntity* chain;
    GameEntity* enemy;
    GameEntity* oldenemy;
    GameEntity* activator;
    GameEntity* groundentity;      // null in the air
    std::int32_t ground_linkcount; // the ground's linkcount when it was found
    GameEntity* teamchain;
    GameEntity* teammaster;
    GameEntity* mynoise;  // a player's marker for its own and its weapon's noises
    GameEntity* mynoise2; // and for its shots' impacts

    std::int32_t noise_sound;
    std::int32_t noise_sound2; // reserved
    float volume;
    float attenuation;
    float wait;
    float delay; // seconds before its targets are fired
    float random;
    float noise_time;

    std::uint32_t water_contents;
    std::int32_t water_depth; // DEPTH_
    Vec3 move_origin;
    Vec3 move_angles;
    std::int32_t brightness; // the light level at a player
    std::int32_t style;
    const ItemDef* item; // what it is, or what a monster drops

    MoverInfo mover;
    MonsterInfo monster;

    Vec3 spawn_origin; // where it comes back
    Vec3 spawn_angles;

    // Reserved: nothing sets these.
    std::uint8_t reserved2[16];
    GameEntity* bad_area;
    GameEntity* hint_next;
    GameEntity* hint_seen_next;
    GameEntity* hint_reach_next;
    std::int32_t hint_chain;
    GameEntity* rider1;
    GameEntity* rider2;
    Vec3 rider1_offset;
    Vec3 rider2_offset;

    const ItemDef* placed_item; // what the map put here, before the random-weapon table had its say

    GameEntity* host; // what it is stuck to, and how that stood last frame
    Vec3 host_angles;
    Vec3 host_origin;

    std::int32_t cam_distance;
    std::int32_t cam_max_distance;

    GameEntity* master;       // credited with a fire's damage
    std::uint32_t burn_flags; // FIREFLAG_
    float burn_until;         // 0 while it does not burn
    GameEntity* fire_ent;

    Saved<Think> frozen_think; // parked while a monster is frozen
    float thaw_time;
    float fuse_time;
};

static_assert(std::is_trivially_copyable_v<GameEntity>);
PIN_OFFSET(GameEntity, movetype, 260);
PIN_OFFSET(GameEntity, target, 296);
PIN_OFFSET(GameEntity, velocity, 376);
PIN_OFFSET(GameEntity, think_time, 428);
PIN_OFFSET(GameEntity, health, 480);
PIN_OFFSET(GameEntity, chain, 536);
PIN_OFFSET(GameEntity, water_contents, 608);
PIN_OFFSET(GameEntity, mover, 652);
PIN_OFFSET(GameEntity, monster, 772);
PIN_OFFSET(GameEntity, spawn_origin, 1000);
PIN_OFFSET(GameEntity, placed_item, 1092);
PIN_OFFSET(GameEntity, master, 1132);
PIN_SIZE(GameEntity, 1160);
