// Points that do something when they are used.
#pragma once

#include "game/engine/basics.h"

// Declares the spawn functions of the point entities. Each one takes a fresh entity whose keys
// have been read from the map, and prepares it or, where something needed is missing, may free it.
void SP_target_temp_entity(GameEntity* self);
void SP_target_speaker(GameEntity* self);
void SP_target_explosion(GameEntity* self);
void SP_target_changelevel(GameEntity* self);
void SP_target_secret(GameEntity* self);
void SP_target_goal(GameEntity* self);
void SP_target_splash(GameEntity* self);
void SP_target_spawner(GameEntity* self);
void SP_target_blaster(GameEntity* self);
void SP_target_crosslevel_trigger(GameEntity* self);
void SP_target_crosslevel_target(GameEntity* self);
void SP_target_help(GameEntity* self);
void SP_target_earthquake(GameEntity* self);
