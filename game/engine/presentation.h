// The numbers that tell clients what to draw: effect and render bits, events and message kinds.
#pragma once

#include <cstdint>

// EntityState::effects
constexpr std::uint32_t EFFECT_ROTATE = 0x1;
constexpr std::uint32_t EFFECT_GIB_TRAIL = 0x2;
constexpr std::uint32_t EFFECT_BLASTER_TRAIL = 0x8;
constexpr std::uint32_t EFFECT_ROCKET_TRAIL = 0x10;
constexpr std::uint32_t EFFECT_GRENADE_TRAIL = 0x20;
constexpr std::uint32_t EFFECT_LIGHT = 0x40; // also the glow of a hyperblaster bolt
constexpr std::uint32_t EFFECT_BFG_GLOW = 0x80;
constexpr std::uint32_t EFFECT_SHELL = 0x100; // coloured by the RENDER_SHELL_ bits
constexpr std::uint32_t EFFECT_POWER_SCREEN = 0x200;
constexpr std::uint32_t EFFECT_CYCLE_FRAMES_0_1 = 0x400;
constexpr std::uint32_t EFFECT_CYCLE_FRAMES_2_3 = 0x800;
constexpr std::uint32_t EFFECT_CYCLE_FRAMES = 0x1000;
constexpr std::uint32_t EFFECT_CYCLE_FRAMES_FAST = 0x2000;
constexpr std::uint32_t EFFECT_FLIES = 0x4000;
constexpr std::uint32_t EFFECT_QUAD = 0x8000;
constexpr std::uint32_t EFFECT_INVULNERABLE = 0x10000;
constexpr std::uint32_t EFFECT_TELEPORTER = 0x20000;
constexpr std::uint32_t EFFECT_RED_GLOW = 0x40000;
constexpr std::uint32_t EFFECT_BLUE_GLOW = 0x80000;
constexpr std::uint32_t EFFECT_PLASMA = 0x400000;
constexpr std::uint32_t EFFECT_VORTEX = 0x2000000;
constexpr std::uint32_t EFFECT_TRACKER = 0x4000000;
constexpr std::uint32_t EFFECT_DOUBLE_DAMAGE = 0x8000000;
constexpr std::uint32_t EFFECT_CLOAKED = 0x10000000;
constexpr std::uint32_t EFFECT_PAIN_DAEMON = 0x80000000;

// EntityState::renderfx
constexpr std::uint32_t RENDER_FULL_BRIGHT = 0x8;
constexpr std::uint32_t RENDER_TRANSLUCENT = 0x20;
constexpr std::uint32_t RENDER_INTERPOLATE = 0x40;
constexpr std::uint32_t RENDER_BEAM =
    0x80; // from origin to old_origin; frame is its width, skinnum its colours
constexpr std::uint32_t RENDER_GLOW = 0x200;
constexpr std::uint32_t RENDER_SHELL_RED = 0x400;
constexpr std::uint32_t RENDER_SHELL_GREEN = 0x800;
constexpr std::uint32_t RENDER_SHELL_BLUE = 0x1000;
constexpr std::uint32_t RENDER_SHELL_WHITE = RENDER_SHELL_RED | RENDER_SHELL_GREEN | RENDER_SHELL_BLUE;
constexpr std::uint32_t RENDER_INFRARED = 0x8000; // shows up in the IR Goggles
constexpr std::uint32_t RENDER_SHELL_DOUBLE_DAMAGE = 0x10000;

// EntityState::skinnum of a RENDER_BEAM entity: four palette entries.
constexpr auto BEAM_RED = static_cast<std::int32_t>(0xF2F2F0F0);
constexpr auto BEAM_GREEN = static_cast<std::int32_t>(0xD0D1D2D3);
constexpr auto BEAM_BLUE = static_cast<std::int32_t>(0xF3F3F1F1);
constexpr auto BEAM_YELLOW = static_cast<std::int32_t>(0xDCDDDEDF);
constexpr auto BEAM_ORANGE = static_cast<std::int32_t>(0xE0E1E2E3);

// PlayerState::rdflags
constexpr std::uint32_t VIEWFLAG_UNDERWATER = 0x1;
constexpr std::uint32_t VIEWFLAG_INFRARED = 0x4;

// EntityState::event
constexpr int EVENT_NONE = 0;
constexpr int EVENT_ITEM_RESPAWN = 1;
constexpr int EVENT_FOOTSTEP = 2;
constexpr int EVENT_SHORT_FALL = 3;
constexpr int EVENT_FALL = 4;
constexpr int EVENT_FAR_FALL = 5;
constexpr int EVENT_PLAYER_TELEPORT = 6;
constexpr int EVENT_TELEPORT = 7;

// The first byte of a message.
enum MessageKind : std::int32_t {
    MSG_PLAYER_FLASH = 1,
    MSG_MONSTER_FLASH = 2,
    MSG_TEMP_ENTITY = 3,
    MSG_LAYOUT = 4,
    MSG_INVENTORY = 5,
    MSG_STUFF_TEXT = 11,
};

// The second byte of a MSG_TEMP_ENTITY.
enum TempEntity : std::int32_t {
    TEMP_GUNSHOT = 0,
    TEMP_BLOOD = 1,
    TEMP_BLASTER = 2,
    TEMP_RAIL_TRAIL = 3,
    TEMP_SHOTGUN = 4,
    TEMP_EXPLOSION1 = 5,
    TEMP_EXPLOSION2 = 6,
    TEMP_ROCKET_EXPLOSION = 7,
    TEMP_GRENADE_EXPLOSION = 8,
    TEMP_SPARKS = 9,
    TEMP_SPLASH = 10,
    TEMP_BUBBLE_TRAIL = 11,
    TEMP_SCREEN_SPARKS = 12,
    TEMP_SHIELD_SPARKS = 13,
    TEMP_BULLET_SPARKS = 14,
    TEMP_LASER_SPARKS = 15,
    TEMP_ROCKET_EXPLOSION_IN_WATER = 17,
    TEMP_GRENADE_EXPLOSION_IN_WATER = 18,
    TEMP_CABLE = 19, // also a parasite's tongue and the grapple's rope
    TEMP_BFG_EXPLOSION = 20,
    TEMP_BFG_BIG_EXPLOSION = 21,
    TEMP_BOSS_TELEPORT = 22,
    TEMP_BFG_LASER = 23,
    TEMP_LIGHTNING_BEAM = 24,
    TEMP_PULSE_SPARKS = 25,
    TEMP_NUKE_FIREBALL = 35,
    TEMP_TRACKER_BURST = 47,
    TEMP_NUKE_SHOCKWAVE = 51,
};

// The colour byte of a TEMP_SPLASH.
constexpr int SPLASH_SPARKS = 1;
constexpr int SPLASH_BLUE_WATER = 2;
constexpr int SPLASH_BROWN_WATER = 3;
constexpr int SPLASH_SLIME = 4;
constexpr int SPLASH_LAVA = 5;
constexpr int SPLASH_GUN_SMOKE = 7;

// The last byte of a MSG_PLAYER_FLASH.
constexpr int FLASH_BLASTER = 0;
constexpr int FLASH_MACHINEGUN = 1;
constexpr int FLASH_SHOTGUN = 2;
constexpr int FLASH_CHAINGUN = 3; // for one bullet; the next two numbers stand for two and three
constexpr int FLASH_RAILGUN = 6;
constexpr int FLASH_ROCKET = 7;
constexpr int FLASH_GRENADE = 8;
constexpr int FLASH_LOGIN = 9;
constexpr int FLASH_LOGOUT = 10;
constexpr int FLASH_BFG = 12;
constexpr int FLASH_SUPER_SHOTGUN = 13;
constexpr int FLASH_HYPERBLASTER = 14;
constexpr int FLASH_SILENCED = 128; // added to a weapon's flash
