// The ground under a monster, the liquid around it, the glow on it and the flies over it.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

// Seconds that a monster can go without air.
constexpr float MONSTER_BREATH = 12;

// The point just above the bottom of its box, were it at this origin.
Vec3 feet_at(const GameEntity* self, Vec3 origin);

// The CONTENT_ bits of the liquids that burn it.
std::uint32_t harmful_liquids(const GameEntity* self);

void M_CheckGround(GameEntity* self);
void M_droptofloor(GameEntity* self);

// Finds water_depth and water_contents.
void M_CatagorizePosition(GameEntity* self);

// Drowning, floating, burning and splashing. May free the monster.
void M_WorldEffects(GameEntity* self);

// The shells of revival, power armor, powerups and ice.
void M_SetEffects(GameEntity* self);

// Every other corpse on dry land draws flies for a minute. The two others are its thinks.
void M_FlyCheck(GameEntity* self);
void M_FliesOn(GameEntity* self);
void M_FliesOff(GameEntity* self);
