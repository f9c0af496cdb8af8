/*
 * Forwards sounds and asset names to the engine. The versions that take a name look up its index
 * and call those that take an index, which alone start the sound.
 */
#include "game/core/sound.h"

#include "game/records/globals.h"

void play_sound(GameEntity* ent, int channel, const char* name, float attenuation, float volume)
{
    play_sound(ent, channel, gi.soundindex(name), attenuation, volume);
}

void play_sound(GameEntity* ent, int channel, int index, float attenuation, float volume)
{
    // The engine wants volume before attenuation, the reverse of the parameters here. Both are
    // floats, so a swap would compile unnoticed.
    gi.sound(ent, channel, index, volume, attenuation, 0);
}

void play_sound_at(Vec3 origin, GameEntity* ent, int channel, const char* name, float attenuation,
                   float volume)
{
    play_sound_at(origin, ent, channel, gi.soundindex(name), attenuation, volume);
}

void play_sound_at(Vec3 origin, GameEntity* ent, int channel, int index, float attenuation, float volume)
{
    gi.positioned_sound(&origin, ent, channel, index, volume, attenuation, 0);
}

void precache_sounds(std::initializer_list<const char*> names)
{
    // The index is dropped: asking for it is what announces the asset.
    for (const char* name : names)
        gi.soundindex(name);
}

void precache_models(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        gi.modelindex(name);
}

void precache_images(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        gi.imageindex(name);
}
