// What flies off a body or a breakable.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

enum GibKind { GIBKIND_ORGANIC, GIBKIND_METAL };

constexpr const char* GIB_MEAT = "models/objects/gibs/sm_meat/tris.md2";
constexpr const char* GIB_BONE = "models/objects/gibs/bone/tris.md2";
constexpr const char* GIB_CHEST = "models/objects/gibs/chest/tris.md2";
constexpr const char* GIB_HEAD = "models/objects/gibs/head2/tris.md2";
constexpr const char* DEBRIS_LARGE = "models/objects/debris1/tris.md2";
constexpr const char* DEBRIS_SMALL = "models/objects/debris2/tris.md2";

void ThrowGib(GameEntity* self, const char* model, int damage, GibKind kind);

// Both turn the entity itself into its head: a monster, and a player or a player's corpse.
void ThrowHead(GameEntity* self, const char* model, int damage, GibKind kind);
void ThrowClientHead(GameEntity* self, int damage);

void ThrowDebris(const GameEntity* self, const char* model, float speed, Vec3 origin);

// A random point about the centre, at most reach away on each axis.
Vec3 scattered(Vec3 centre, Vec3 reach);

void gib_die(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point);
