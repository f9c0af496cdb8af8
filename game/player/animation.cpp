/*
 * Picks and steps the model frames of a player. G_SetClientFrame moves the current animation on by
 * one frame or, when it has ended or no longer fits the player's stance, speed or footing, chooses
 * another. Pains and deaths are started from outside, and the priority kept in the client record
 * decides what may cut them short. The turns of the standing pains and deaths lie in
 * shared_cycles, so one player's pain moves the next player's on.
 */
#include "game/player/animation.h"

namespace {

constexpr PlayerAnimation STAND{0, 39};
constexpr PlayerAnimation RUN{40, 45};
constexpr PlayerAnimation JUMP{66, 67};
constexpr PlayerAnimation LAND{68, 71};
constexpr PlayerAnimation CROUCH_STAND{135, 153};
constexpr PlayerAnimation CROUCH_WALK{154, 159};
constexpr PlayerAnimation CROUCH_PAIN{168, 172};
constexpr PlayerAnimation CROUCH_DEATH{172, 177};

using Variants = std::array<PlayerAnimation, 3>;
constexpr Variants PAINS{{{53, 57}, {57, 61}, {61, 65}}};
constexpr Variants DEATHS{{{177, 183}, {183, 189}, {189, 197}}};

// The turn moves on before it is used: from 0 the first pain played is {57, 61}, then {61, 65},
// then {53, 57}.
PlayerAnimation next_variant(const Variants& variants, int& turn)
{
    turn = (turn + 1) % static_cast<int>(variants.size());
    return variants[turn];
}

bool is_outdated(const GameEntity* player, bool running)
{
    const ClientRecord* client = player->client;
    return (is_ducked(player) != (client->animducked != 0) && client->animpriority < ANIMPRIORITY_DEATH) ||
           (running != (client->animrunning != 0) && client->animpriority == ANIMPRIORITY_BASIC) ||
           (!player->groundentity && client->animpriority <= ANIMPRIORITY_WAVE);
}

// False when the animation is over and leaves the model to the next one.
bool continue_animation(GameEntity* player)
{
    const ClientRecord* client = player->client;
    const bool backwards = client->animpriority == ANIMPRIORITY_REVERSE;
    if (backwards ? player->s.frame > client->animlast : player->s.frame < client->animlast) {
        player->s.frame += backwards ? -1 : 1;
        return true;
    }
    // At its last frame a death returns true for good, which keeps the corpse in its final pose. A
    // jump holds its last frame until the player is on the ground.
    if (client->animpriority != ANIMPRIORITY_JUMP)
        return client->animpriority == ANIMPRIORITY_DEATH;

    if (player->groundentity)
        start_animation(player, ANIMPRIORITY_WAVE, LAND);
    return true;
}

void choose_animation(GameEntity* player, bool running)
{
    const bool ducked = is_ducked(player);
    // is_outdated compares against these two, so they must be stored with each choice, or the same
    // animation would be restarted on the next call.
    player->client->animducked = ducked;
    player->client->animrunning = running;

    if (player->groundentity && running)
        start_animation(player, ANIMPRIORITY_BASIC, ducked ? CROUCH_WALK : RUN);
    else if (player->groundentity)
        start_animation(player, ANIMPRIORITY_BASIC, ducked ? CROUCH_STAND : STAND);
    else if (player->client->grapple)
        start_animation(player, ANIMPRIORITY_BASIC, STAND);
    else if (player->s.frame == JUMP.last)
        start_animation(player, ANIMPRIORITY_JUMP, {JUMP.last, JUMP.last});
    else
        start_animation(player, ANIMPRIORITY_JUMP, JUMP);
}

} // namespace

void start_pain_animation(GameEntity* player)
{
    if (player->client->animpriority >= ANIMPRIORITY_PAIN || !has_player_model(player))
        return;
    start_animation(player, ANIMPRIORITY_PAIN,
                    is_ducked(player) ? CROUCH_PAIN : next_variant(PAINS, shared_cycles.pain));
}

void start_death_animation(GameEntity* player)
{
    // Unlike a pain, a crouched death uses up a turn too.
    const PlayerAnimation standing = next_variant(DEATHS, shared_cycles.death);
    start_animation(player, ANIMPRIORITY_DEATH, is_ducked(player) ? CROUCH_DEATH : standing);
}

bool shows_idle_frame(const GameEntity* player)
{
    const auto shows = [frame = player->s.frame](PlayerAnimation animation) {
        return frame >= animation.start && frame <= animation.last;
    };
    return shows(STAND) || shows(CROUCH_STAND);
}

void G_SetClientFrame(GameEntity* player, bool running)
{
    if (!has_player_model(player) || (player->flags & ENTFLAG_FROZEN))
        return;
    if (is_outdated(player, running) || !continue_animation(player))
        choose_animation(player, running);
}
