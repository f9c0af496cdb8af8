// The nuke.
#pragma once

#include "game/records/shot.h"

// Fires the nuke, whose damage does not follow the shot's figures.
void fire_nuke(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot);
