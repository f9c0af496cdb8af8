// The entities and memory that hang on a player: menu, camera, hook, missile, ice, light, turret.
#pragma once

#include "game/engine/basics.h"

// Called for every entity that is freed: whichever player refers to it lets go.
void detach_from_players(const GameEntity* ent);

// Gives the view back to the player's own eyes: the missile stops and the camera goes.
void release_remote_views(GameEntity* player);

// Lets go of everything that belongs to the map. The inventory stays as it is.
void release_held_entities(GameEntity* player);

// Lets go of all of them, and drops a carried flag or tech.
void release_attachments(GameEntity* player);

// For a map that is being thrown away: the players forget its entities without touching them.
void forget_attachments();

// For a level that has been loaded: a player keeps only what is there and is its own, and what was left
// behind by a player who is not in the level goes.
void match_attachments();

// Frees the pain daemons that are at work on the player.
void RemoveAttackingPainDaemons(GameEntity* player);
