// How a medic finds a dead monster and brings it back to life. While it has AIFLAG_HEALING the corpse is its
// enemy, the enemy that it had before is its oldenemy, and time_mark is when it gives up.
#pragma once

#include "game/engine/basics.h"

// The frames of the medic's cable move.
constexpr int FRAME_CABLE_LAUNCH = 218;
constexpr int FRAME_CABLE_ATTACH = 219;
constexpr int FRAME_CABLE_LAST = 227;
constexpr int FRAME_CABLE_RETRACT = 228;

constexpr const char* SOUND_HOOK_LAUNCH = "medic/medatck2.wav";
constexpr const char* SOUND_HOOK_HEAL = "medic/medatck3.wav";
constexpr const char* SOUND_HOOK_IMPACT = "medic/medatck4.wav";
constexpr const char* SOUND_HOOK_RETRACT = "medic/medatck5.wav";

// Sets out for the strongest corpse in sight; false when there is none.
bool go_for_corpse(GameEntity* self);

// Gives the revival up if the corpse is gone or the time has run out; false then.
bool sticks_to_corpse(GameEntity* self);

// For a medic that dies or starts something else: lets go of any corpse that it is no longer healing.
void release_abandoned_corpse(GameEntity* self);

// The frame callbacks of the cable move.
void medic_hook_launch(GameEntity* self);
void medic_cable_attack(GameEntity* self);
void medic_hook_retract(GameEntity* self);
