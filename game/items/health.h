// Health and the MediPak.
#pragma once

#include "game/engine/basics.h"

void SP_item_health(GameEntity* self);
void SP_item_health_small(GameEntity* self);
void SP_item_health_large(GameEntity* self);
void SP_item_health_mega(GameEntity* self);
void SP_item_medipak(GameEntity* self);
