// Where a player's shots start.
#pragma once

#include "game/core/maths.h"
#include "game/engine/basics.h"

// G_ProjectSource, mirrored or centred by the hand that holds the weapon.
Vec3 P_ProjectSource(const ClientRecord* client, Vec3 point, Vec3 offset, const Axes& axes);
