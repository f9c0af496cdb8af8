// Teleporter pads.
#pragma once

#include "game/engine/basics.h"

void SP_misc_teleporter(GameEntity* self);
void SP_misc_teleporter_dest(GameEntity* self);

// The steps that every kind of teleporter shares.

// False, with a console message, for a teleporter that leads nowhere. It is then freed.
bool check_teleporter_target(GameEntity* self);

// Null for what is no player, and with a console message when the trigger's target names nothing.
const GameEntity* teleport_destination(const GameEntity* trigger, const GameEntity* traveller);

// Unlinks the player and puts it on the destination, at rest and with its view turned that way. The gate,
// which may be null, flashes. The caller sets the player's angles and then finishes.
void begin_teleport(GameEntity* player, const GameEntity* destination, GameEntity* gate);

// Kills what stands where the player has arrived, and links the player.
void finish_teleport(GameEntity* player);
