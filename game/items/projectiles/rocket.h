// Plain and homing rockets.
#pragma once

#include "game/items/projectiles/launch.h"

void fire_rocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
void fire_homing(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);

// Something that looks and sounds like a rocket.
constexpr ProjectileKind rocket_kind(const char* classname, Saved<Touch> touch)
{
    return {.classname = classname,
            .model = ROCKET_MODEL,
            .sound = ROCKET_FLIGHT_SOUND,
            .effects = EFFECT_ROCKET_TRAIL,
            .touch = touch};
}

// The harm of a rocket: dmg for what it hit or debris off a wall, and splash_dmg for all others around.
void rocket_impact(GameEntity* rocket, GameEntity* other, const Contact& contact);
