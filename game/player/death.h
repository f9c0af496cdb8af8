// A player's death.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/vec3.h"

// The health at or below which a player or its corpse bursts.
constexpr int PLAYER_GIB_LIMIT = -41;

// Runs again for every blow to the corpse.
void player_die(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point);

// A death of the player's own choice, which nothing protects from. It leaves the body with this health.
void kill_self(GameEntity* player, int health);

// The sound and the meat of a bursting body; its head is the caller's to throw.
void throw_player_gibs(GameEntity* body, int damage);
