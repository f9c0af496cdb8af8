// Launched and thrown grenades.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/shot.h"

void fire_grenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);

// The hand grenade, which is held when it goes off in the hand.
void fire_grenade2(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot, bool held);

// One of the Double Impact's pair.
void fire_grenade3(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot);

// A piece of a cluster grenade. The shot's speed is straight up, on top of the offset.
void fire_minigrenade(GameEntity* shooter, Vec3 start, Vec3 offset, const GrenadeShot& shot);

constexpr const char* DOUBLE_IMPACT_CLASS = "dimpact";
constexpr const char* GRENADE_BOUNCE_SOUND = "weapons/grenlb1b.wav";

// What most grenades do with a touch: bounce off what takes no damage, with a sound on this channel.
// True when the grenade met something that does, which is then its enemy.
[[nodiscard]] bool grenade_finds_victim(GameEntity* grenade, GameEntity* other, const Contact& contact,
                                        int channel);
