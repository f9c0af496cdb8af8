// The entities and memory that hang on a player: menu, camera, hook, missile, ice, light, turret.
#pragma once

#include "game/engine/basics.h"

// Called for every entity that is freed: whichever player refers to it lets go.
void detach_from_players(const GameEntity* ent);

// Lets go of all of them, and drops a carried flag or tech.
void release_attachments(GameEntity* player);
