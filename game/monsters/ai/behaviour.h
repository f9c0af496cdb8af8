// The AI functions, one of which runs in each frame of an animation with the distance that the frame covers.
#pragma once

#include "game/engine/basics.h"

void ai_move(GameEntity* self, float dist);   // along its facing, noticing nothing
void ai_stand(GameEntity* self, float dist);  // keeps watch, or fights from its post
void ai_walk(GameEntity* self, float dist);   // follows its path and keeps watch
void ai_turn(GameEntity* self, float dist);   // turns to goal_yaw and keeps watch
void ai_charge(GameEntity* self, float dist); // keeps facing its enemy during an attack
void ai_run(GameEntity* self, float dist);    // hunts its enemy and decides when to attack

// For a frame of standing about: the roll for a fidget, which one that holds its ground never makes.
bool feels_like_fidgeting(const GameEntity* self, float chance);
