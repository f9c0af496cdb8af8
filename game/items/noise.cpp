/*
 * Records where a player last made a noise, in invisible marker entities that the level's sound
 * fields point to. A player owns two of them, mynoise2 for impacts and mynoise for the rest.
 * PlayerNoise first makes sure that both exist, taking up spare ones before spawning any, then
 * enters the right one with the current frame in the level and moves it to the place.
 */
#include "game/items/noise.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"

namespace {

constexpr Vec3 MARKER_EXTENT{8, 8, 8};

// A level keeps the markers when it is left and saved, and whoever comes back to the slot takes them up
// again.
GameEntity* spare_marker(const GameEntity* player)
{
    for (GameEntity* marker : entities_of_class("player_noise")) {
        // With two markers left over, the first call claims one as mynoise. These tests make the
        // second call pass over it, so that both fields do not end up with the same marker.
        if (marker->owner == player && marker != player->mynoise && marker != player->mynoise2)
            return marker;
    }
    return nullptr;
}

GameEntity* take_marker(GameEntity* player)
{
    if (GameEntity* spare = spare_marker(player))
        return spare;
    GameEntity* marker = G_Spawn();
    marker->classname = "player_noise";
    marker->mins = -MARKER_EXTENT;
    marker->maxs = MARKER_EXTENT;
    marker->owner = player;
    marker->svflags = SVFLAG_NOCLIENT;
    return marker;
}

void move_marker(GameEntity* marker, Vec3 where)
{
    marker->s.origin = where;
    marker->absmin = where - MARKER_EXTENT;
    marker->absmax = where + MARKER_EXTENT;
    marker->noise_time = level.level_time;
    gi.linkentity(marker);
}

} // namespace

void PlayerNoise(GameEntity* player, Vec3 where, NoiseKind kind)
{
    if (!exists(player) || !is_player(player))
        return;
    // Comes before the deathmatch and ENTFLAG_NOTARGET tests, so a silenced shot is used up in
    // those cases too.
    if (kind == NOISE_WEAPON && player->client->silencedshots > 0) {
        --player->client->silencedshots;
        return;
    }
    if (deathmatch || (player->flags & ENTFLAG_NOTARGET))
        return;

    if (!player->mynoise)
        player->mynoise = take_marker(player);
    if (!player->mynoise2)
        player->mynoise2 = take_marker(player);

    if (kind == NOISE_IMPACT) {
        level.sound2_entity = player->mynoise2;
        level.sound2_entity_frame = level.frame_number;
        move_marker(player->mynoise2, where);
    } else {
        level.sound_entity = player->mynoise;
        level.sound_entity_frame = level.frame_number;
        move_marker(player->mynoise, where);
    }
}
