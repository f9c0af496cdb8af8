// How every projectile starts. A kind of projectile is one constant; its fire function spawns it, fills in
// what is its own, and launches it:
//
//     GameEntity* nail = spawn_missile(shooter, start, dir, speed, NAIL);
//     nail->dmg = damage;
//     free_after(nail, NAIL_LIFETIME);
//     launch_missile(nail);
//     touch_if_muzzle_blocked(nail);
#pragma once

#include "game/records/entity.h"
#include "game/records/shot.h"

constexpr const char* ROCKET_MODEL = "models/objects/rocket/tris.md2";
constexpr const char* GRENADE_MODEL = "models/objects/grenade/tris.md2";
constexpr const char* HAND_GRENADE_MODEL = "models/objects/grenade2/tris.md2";
constexpr const char* NAIL_MODEL = "models/nail/tris.md2";

constexpr const char* ROCKET_FLIGHT_SOUND = "weapons/rockfly.wav";
constexpr const char* BOLT_FLIGHT_SOUND = "misc/lasfly.wav";
constexpr const char* BFG_FLIGHT_SOUND = "weapons/bfg__l1a.wav";

constexpr Vec3 TUMBLE{300, 300, 300}; // degrees a second

struct ProjectileKind {
    const char* classname = "noclass";
    const char* model = nullptr;
    const char* sound = nullptr; // loops while it flies
    MoveType movetype = MOVE_FLYMISSILE;
    std::uint32_t effects = 0;
    std::uint32_t renderfx = 0;
    Vec3 spin;
    Saved<Touch> touch;
};

// Something that looks and sounds like a rocket.
constexpr ProjectileKind rocket_kind(const char* classname, Saved<Touch> touch)
{
    return {.classname = classname,
            .model = ROCKET_MODEL,
            .sound = ROCKET_FLIGHT_SOUND,
            .effects = EFFECT_ROCKET_TRAIL,
            .touch = touch};
}

// A solid point that collides with CLIPMASK_SHOT and belongs to the shooter, who may be null.
// It is not linked and has no think.
GameEntity* spawn_projectile(GameEntity* shooter, Vec3 start, Vec3 velocity, const ProjectileKind& kind);

// The same, facing along dir and flying that way. It keeps dir in movedir and the speed in speed.
GameEntity* spawn_missile(GameEntity* shooter, Vec3 start, Vec3 dir, int speed, const ProjectileKind& kind);

// A missile that carries the shot's damages and vanishes at the end of its range.
GameEntity* spawn_rocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot,
                         const ProjectileKind& kind);

// Links the missile and, if it is a player's, warns the monster that it flies at.
void launch_missile(GameEntity* missile);

// A muzzle can reach through a wall or into a body: the missile then touches that at once, and may be freed.
void touch_if_muzzle_blocked(GameEntity* missile);

// Whether the shots come from a map's turret, whose barrel lies between the shooter and the muzzle.
bool fires_from_turret(const GameEntity* shooter);

// Lets the monster in the line of a shot dodge it.
void check_dodge(GameEntity* shooter, Vec3 start, Vec3 dir, int speed);

// The velocity of something lobbed along the aim: lifted, and a little astray.
Vec3 lob_velocity(Vec3 aim, int speed);

// What a grenade's kind adds to these is its model, its touch and what it does when its timer runs out.
struct GrenadeKind {
    const char* classname = "grenade";
    const char* model = GRENADE_MODEL;
    Saved<Touch> touch;
    Saved<Think> on_timer;
};

// A linked, tumbling, bouncing grenade whose timer runs: lobbed along the aim, or with a velocity of its own.
GameEntity* launch_grenade(GameEntity* shooter, Vec3 start, Vec3 aim, const GrenadeShot& shot,
                           const GrenadeKind& kind);
GameEntity* toss_grenade(GameEntity* shooter, Vec3 start, Vec3 velocity, const GrenadeShot& shot,
                         const GrenadeKind& kind);
