// Playing sounds and announcing the assets of a map.
//
// The engine hands out indexes per map and restores its own with a saved level. So outside the records the
// game keeps only the names of its assets, and asks for an index when it needs one.
#pragma once

#include "game/engine/tables.h"

#include <initializer_list>

// A sound that follows the entity: by name, or by an index that a record holds.
void play_sound(GameEntity* ent, int channel, const char* name, float attenuation = ATTENUATION_NORMAL,
                float volume = 1);
void play_sound(GameEntity* ent, int channel, int index, float attenuation = ATTENUATION_NORMAL,
                float volume = 1);

// A sound that stays where it began.
void play_sound_at(Vec3 origin, GameEntity* ent, int channel, const char* name,
                   float attenuation = ATTENUATION_NORMAL, float volume = 1);
void play_sound_at(Vec3 origin, GameEntity* ent, int channel, int index,
                   float attenuation = ATTENUATION_NORMAL, float volume = 1);

// What is announced while a map is spawned, clients load before they play instead of in mid-fight.
void precache_sounds(std::initializer_list<const char*> names);
void precache_models(std::initializer_list<const char*> names);
void precache_images(std::initializer_list<const char*> names);
