/*
 * Keeps corpses in a ring of entities that are spawned once and then overwritten in turn.
 * CopyToBodyQue finds a body by its slot number alone, so InitBodyQue must run when the slots
 * right behind the clients are the next ones to be handed out.
 */
#include "game/player/body_queue.h"

#include "game/core/entities.h"
#include "game/player/death.h"
#include "game/world/gibs.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float HEAD_DROP = 48; // units

// Damage that leaves health above the gib limit changes nothing here, and the corpse can be hit
// again. Beyond it only the head stays, and takes no more damage.
void body_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    if (self->health > PLAYER_GIB_LIMIT)
        return;
    throw_player_gibs(self, damage);
    self->s.origin.z -= HEAD_DROP;
    ThrowClientHead(self, damage);
    self->takes_damage = TAKEDMG_NO;
}

void hand_over_fire(GameEntity* player, GameEntity* body)
{
    // The slot's last corpse may still be burning.
    if (exists(body->fire_ent) && body->fire_ent->enemy == body)
        G_FreeEdict(body->fire_ent);

    body->burn_until = player->burn_until;
    body->burn_flags = player->burn_flags & ~FIREFLAG_ADD_VIEWHEIGHT;
    // The fire moves instead of being copied, so it follows the corpse and not the respawned
    // player.
    body->fire_ent = std::exchange(player->fire_ent, nullptr);
    if (body->fire_ent)
        body->fire_ent->enemy = body;
}

} // namespace

void InitBodyQue()
{
    level.body_queue_next = 0;
    for (int index = 0; index < BODY_QUEUE_SIZE; ++index)
        G_Spawn()->classname = "bodyque";
}

void CopyToBodyQue(GameEntity* player)
{
    GameEntity* body = &g_edicts[game.maxclients + 1 + level.body_queue_next];
    level.body_queue_next = (level.body_queue_next + 1) % BODY_QUEUE_SIZE;
    gi.unlinkentity(player);
    gi.unlinkentity(body);

    body->s = player->s;
    // The copied state carries the player's number and looping sound, and the body must have
    // neither.
    body->s.number = slot_of(body);
    body->s.sound = 0;

    body->svflags = player->svflags | SVFLAG_DEADMONSTER | SVFLAG_MONSTER;
    body->monster.ai_flags |= AIFLAG_FRIENDLY; // so that bursting it counts as no kill
    body->mins = player->mins;
    body->maxs = player->maxs;
    body->absmin = player->absmin;
    body->absmax = player->absmax;
    body->size = player->size;
    body->solid = player->solid;
    body->clipmask = player->clipmask;
    body->owner = player->owner;
    // The intermission also respawns a living player without health, and physics cannot move a body that
    // walks.
    body->movetype = player->dead_state == DEADSTATE_ALIVE ? MOVE_TOSS : player->movetype;
    body->gib_limit = player->gib_limit;
    body->groundentity = player->groundentity;
    body->mass = player->mass;
    // A health of 100 becomes 0, while -30 stays -30.
    body->health = std::min(player->health, 0);
    hand_over_fire(player, body);

    body->die = saved<body_die>;
    body->takes_damage = TAKEDMG_YES;
    gi.linkentity(body);
}
