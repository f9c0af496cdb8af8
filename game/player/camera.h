// The third-person camera, and the double that shows the player while the view is elsewhere.
#pragma once

#include "game/engine/basics.h"

void ChasecamRemove(GameEntity* player);
void Cmd_Chasecam_Toggle(GameEntity* player);
void Cmd_CamMaxDistance(GameEntity* player);

// The camera and a guided missile share one double, which goes when neither needs it.
void ensure_body_double(GameEntity* player);
void release_body_double(GameEntity* player);
