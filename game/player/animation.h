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

// What all players share of their motion. A new game starts it over.
struct SharedCycles {
    int pain = 0; // which of the standing animations was played last
    int death = 0;
    float bobmove = 0; // the last step of the bob, which a player in the air goes on with
};

inline SharedCycles shared_cycles;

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

void start_pain_animation(GameEntity* player);
void start_death_animation(GameEntity* player);

// Whether the model shows a frame of standing or crouching on the spot.
bool shows_idle_frame(const GameEntity* player);

// Steps the running animation, or starts the one that fits what the player does.
void G_SetClientFrame(GameEntity* player, bool running);
