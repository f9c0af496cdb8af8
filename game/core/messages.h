// The messages that the game sends to clients, one function for each shape.
#pragma once

#include "game/engine/presentation.h"
#include "game/engine/tables.h"

struct Audience {
    Vec3 origin;
    Multicast to;
};

constexpr Audience those_seeing(Vec3 origin)
{
    return {origin, MULTICAST_SEEING};
}

constexpr Audience those_hearing(Vec3 origin)
{
    return {origin, MULTICAST_HEARING};
}

constexpr Audience everybody(Vec3 origin)
{
    return {origin, MULTICAST_EVERYBODY};
}

// Something at a point: an explosion.
void show_effect(TempEntity kind, Vec3 point, Audience audience);

// Something that comes off a surface: sparks, blood. Without an audience, for those who see the point.
void show_impact(TempEntity kind, Vec3 point, Vec3 normal);
void show_impact(TempEntity kind, Vec3 point, Vec3 normal, Audience audience);

// A count of coloured particles, for those who see the point.
void show_spray(TempEntity kind, int count, Vec3 point, Vec3 direction, int colour);

// A line that fades by itself: a rail trail, bubbles.
void show_trail(TempEntity kind, Vec3 start, Vec3 end, Audience audience);

// A line that belongs to an entity and replaces its last one: a cable, a tongue. Some kinds take an offset.
void show_beam(TempEntity kind, const GameEntity* ent, Vec3 start, Vec3 end, Audience audience);
void show_beam(TempEntity kind, const GameEntity* ent, Vec3 start, Vec3 end, Vec3 offset, Audience audience);

// A FLASH_ at a player, and a monster's flash by its number.
void show_player_flash(const GameEntity* player, int flash);
void show_monster_flash(const GameEntity* monster, int flash, Vec3 muzzle);

// Builds the message of a screen in the engine's layout language. The caller sends it with gi.unicast.
void write_layout(const char* layout);

// Has the player's client run console commands.
void stuffcmd(GameEntity* player, const char* text);
