// The steps that fire functions share. A shot can kill its own player on the spot, so all that follows a shot
// must be safe for a corpse.
#pragma once

#include "game/records/globals.h"
#include "game/records/shot.h"

struct Muzzle;

// Of the player whose weapon is being stepped.
extern int is_quad;              // 1 or 0
extern std::uint8_t is_silenced; // FLASH_SILENCED or 0

constexpr int QUAD_FACTOR = 4;
constexpr int NO_FLASH = -1;

int with_quad(int points);
BulletShot with_quad(BulletShot shot); // damage and kick
GrenadeShot with_quad(GrenadeShot shot);

// Damage or kick of a weapon that is balanced apart for deathmatch.
struct Strength {
    int campaign;
    int in_deathmatch;
};

int in_this_mode(Strength strength);

inline bool attack_held(const GameEntity* player)
{
    return player->client->heldbuttons & BUTTON_ATTACK;
}

inline int gun_frame(const GameEntity* player)
{
    return player->client->ps.gunframe;
}

inline void set_gun_frame(GameEntity* player, int frame)
{
    player->client->ps.gunframe = frame;
}

inline void advance_gun(GameEntity* player)
{
    ++player->client->ps.gunframe;
}

// For what happens every other time: flips burstcount and tells whether it was set.
bool flip_burst(GameEntity* player);

// What a shot does to the view, for one frame.
struct Recoil {
    float back; // units
    float rise; // degrees
};

constexpr Recoil LIGHT_RECOIL{.back = 2, .rise = 1};
constexpr Recoil MEDIUM_RECOIL{.back = 2, .rise = 2};
constexpr Recoil HEAVY_RECOIL{.back = 3, .rise = 3};

// muzzle_at, which also kicks the view back along the shot.
Muzzle recoiling_muzzle(GameEntity* player, Vec3 offset, Recoil recoil, Vec3 deflection = {});

// The random kick of automatic weapons: about all three axes, or with a pitch that is given.
void shake_view(GameEntity* player);
void shake_view(GameEntity* player, float pitch);

// Softer while the player has silenced shots, so it comes before the noise that uses one up.
float shot_volume(const GameEntity* player);
void play_shot_sound(GameEntity* player, int channel, const char* name);

// Shows the FLASH_ to players and makes the noise that monsters hear.
void report_shot(GameEntity* player, const Muzzle& muzzle, int flash);

// The usual end of a fire function: reports the shot, advances the gun and spends the row's amounts.
void finish_shot(GameEntity* player, const Muzzle& muzzle, int flash);

// Starts the player model's attack animation over, with its first frames left out if asked.
void animate_attack(GameEntity* player, int frames_skipped = 0);

// The same for a weapon that fires at every step: the model trembles between the first two frames.
void animate_rapid_fire(GameEntity* player);

// Whether the body is alive and in one piece. Nothing may play over a death animation.
bool can_wield(const GameEntity* player);
