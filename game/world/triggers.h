// Volumes and relays that set things off.
#pragma once

#include "game/engine/basics.h"

// Declares setup functions for triggers that share one signature: each takes the entity to set up
// and returns nothing, so they can be called alike.
void SP_trigger_always(GameEntity* self);
void SP_trigger_once(GameEntity* self);
void SP_trigger_multiple(GameEntity* self);
void SP_trigger_relay(GameEntity* self);
void SP_trigger_push(GameEntity* self);
void SP_trigger_hurt(GameEntity* self);
void SP_trigger_key(GameEntity* self);
void SP_trigger_counter(GameEntity* self);
void SP_trigger_gravity(GameEntity* self);
void SP_trigger_monsterjump(GameEntity* self);
