// The third-person camera, and the double that shows the player while the view is elsewhere.
#pragma once

#include "game/engine/basics.h"

constexpr int DEFAULT_CAMERA_DISTANCE = 90; // units

void ChasecamStart(GameEntity* player);

// Does nothing while the player steers a missile.
void ChasecamRemove(GameEntity* player);

void Cmd_Chasecam_Toggle(GameEntity* player);
void Cmd_CamMaxDistance(GameEntity* player);

// The camera and a guided missile share one double, which goes when neither needs it.
void ensure_body_double(GameEntity* player);
void release_body_double(GameEntity* player);

// For a double whose entity is being freed.
void forget_body_double(ClientRecord* client);

// Makes the double look like the player. One without a client record, new or loaded, gets a blank one out of
// the level's memory.
void CheckChasecam_Viewent(GameEntity* player);
