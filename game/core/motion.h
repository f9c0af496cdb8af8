// The two ways in which physics takes a box through the world: up to the first obstacle, or sliding along.
// Both run touch callbacks, so the entity may be freed when they return.
#pragma once

#include "game/records/entity.h"

// A surface whose normal has a greater z is a floor; steeper ones are slid down.
constexpr float FLOOR_NORMAL = 0.7F;

// The world when the entity is stuck in something, else null.
GameEntity* SV_TestEntityPosition(const GameEntity* ent);

// Takes the part that points into a surface out of a velocity: once to slide along it, twice to mirror.
Vec3 ClipVelocity(Vec3 velocity, Vec3 normal, float overbounce);

// Moves until something is in the way, links, and touches that and the triggers.
TraceResult SV_PushEntity(GameEntity* ent, Vec3 move);

// Moves along the velocity for a time, sliding along what is in the way, and finds the ground. Does not link.
void SV_FlyMove(GameEntity* ent, float seconds, std::uint32_t mask);
