// The animations of the player model.
#pragma once

#include "game/records/client.h"
#include "game/records/entity.h"

// The entity is put on start, and the end of every frame moves it one frame nearer to last. So one that must
// show its first frame starts on the frame before it.
struct PlayerAnimation {
    int start;
    int last;
};

inline bool is_ducked(const GameEntity* player)
{
    return player->client->ps.pmove.pm_flags & PMFLAG_DUCKED;
}

// False once only a head is left, and during the intermission.
inline bool has_player_model(const GameEntity* player)
{
    return player->s.modelindex == MODELINDEX_PLAYER;
}

inline void start_animation(GameEntity* player, AnimPriority priority, PlayerAnimation animation)
{
    player->client->animpriority = priority;
    player->s.frame = animation.start;
    player->client->animlast = animation.last;
}
