// The muzzles of all monsters. A flash number tells clients which flash to draw and which sound to play,
// and tells the game where the shot starts.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

// Where a count is given, the name is the first of that many numbers in a row, one a shot or a frame.
constexpr int MUZZLE_TANK_BLASTER = 1;    // 3
constexpr int MUZZLE_TANK_MACHINEGUN = 4; // 19
constexpr int MUZZLE_TANK_ROCKET = 23;    // 3
constexpr int MUZZLE_INFANTRY_MACHINEGUN = 26;
constexpr int MUZZLE_INFANTRY_DEATH_SPRAY = 27; // 12
constexpr int MUZZLE_GUNNER_CHAINGUN = 45;      // 8
constexpr int MUZZLE_GUNNER_GRENADE = 53;       // 4
constexpr int MUZZLE_CHICK_ROCKET = 57;
constexpr int MUZZLE_FLYER_LEFT = 58;
constexpr int MUZZLE_FLYER_RIGHT = 59;
constexpr int MUZZLE_MEDIC_BLASTER = 60;
constexpr int MUZZLE_GLADIATOR_RAILGUN = 61;
constexpr int MUZZLE_HOVER_BLASTER = 62;
constexpr int MUZZLE_ACTOR_MACHINEGUN = 63;
constexpr int MUZZLE_SUPERTANK_CHAINGUN = 64; // 6
constexpr int MUZZLE_SUPERTANK_ROCKET = 70;   // 3
constexpr int MUZZLE_BOSS2_LEFT_GUN = 73;
constexpr int MUZZLE_BOSS2_ROCKET = 78; // 4
constexpr int MUZZLE_FLOATER_BLASTER = 82;
constexpr int MUZZLE_RUVUVA_BFG = 101;
constexpr int MUZZLE_RUVUVA_HYPERBLASTER = 102; // 17
constexpr int MUZZLE_RUVUVA_RAILGUN = 119;
constexpr int MUZZLE_RUZA_LEFT_GUN = 120;
constexpr int MUZZLE_RUZA_RIGHT_GUN = 126;
constexpr int MUZZLE_RUZA_BFG = 132;
constexpr int MUZZLE_BOSS2_RIGHT_GUN = 133;

// The soldiers' numbers are scattered: one for each weapon in each pose.
constexpr int SOLDIER_POSES = 8;
constexpr int MUZZLES_SOLDIER_BLASTER[SOLDIER_POSES] = {39, 40, 83, 86, 89, 92, 95, 98};
constexpr int MUZZLES_SOLDIER_SHOTGUN[SOLDIER_POSES] = {41, 42, 84, 87, 90, 93, 96, 99};
constexpr int MUZZLES_SOLDIER_MACHINEGUN[SOLDIER_POSES] = {43, 44, 85, 88, 91, 94, 97, 100};

// The point that lies so far forward of the monster's origin, to its right and above it.
Vec3 point_on(const GameEntity* self, Vec3 offset);

// Where the shot of that flash starts: as such an offset, and in the world. A number that is no flash gives
// the origin.
Vec3 muzzle_offset(int flash);
Vec3 muzzle_point(const GameEntity* self, int flash);
