/*
 * Leaves casings and bullet holes behind gunfire and keeps their numbers down. Both kinds take the
 * same path: a piece is spawned, given a lifetime if the server wants one, finished by its caller
 * and linked, and then the oldest piece beyond the limit is removed. That removal also runs when
 * the limit is 0 and nothing was spawned, so what is left over goes one piece for each call.
 */
#include "game/items/projectiles/litter.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/projectiles/impact.h"

namespace {

struct LitterKind {
    const char* classname;
    const char* model;
    // A reference, so a limit changed during play counts from the next call on.
    const Cvar& limit;
    float shortest_life; // seconds, while tempents_timelimit is set
};

constexpr LitterKind CASING{
    .classname = "shelcase", .model = "models/shell/tris.md2", .limit = maxshells, .shortest_life = 2};
constexpr LitterKind HOLE{.classname = "bullethole",
                          .model = "models/objects/bullethole/tris.md2",
                          .limit = maxbulletholes,
                          .shortest_life = 4};

constexpr float LIFE_SPREAD = 2; // seconds

GameEntity* spawn_litter(const LitterKind& kind, Vec3 origin)
{
    GameEntity* litter = G_Spawn();
    litter->classname = kind.classname;
    litter->s.modelindex = gi.modelindex(kind.model);
    litter->s.origin = origin;
    litter->time_mark = level.level_time;
    // Without the time limit a piece gets no timer. With it, a random fraction of 0.5 gives a
    // casing 3 seconds and a hole 5.
    if (tempents_timelimit)
        free_after(litter, kind.shortest_life + LIFE_SPREAD * random_fraction());
    return litter;
}

// Only one at a time, so a lowered limit takes effect gradually.
void remove_oldest(const LitterKind& kind)
{
    if (GameEntity* oldest = oldest_beyond_limit(kind.classname, kind.limit.whole()))
        G_FreeEdict(oldest);
}

void shell_touch(GameEntity* casing, GameEntity* other, const Contact&)
{
    // A casing that lands on a creature tumbles on; on anything else it stops spinning and lies
    // flat, keeping its yaw.
    if (other->takes_damage == TAKEDMG_AIM)
        return;
    casing->angular_velocity = {};
    casing->s.angles[PITCH] = 0;
    casing->s.angles[ROLL] = 0;
}

} // namespace

void eject_shell(GameEntity* shooter, Vec3 origin, Vec3 velocity)
{
    if (CASING.limit) {
        GameEntity* casing = spawn_litter(CASING, origin);
        casing->owner = shooter;
        casing->movetype = MOVE_BOUNCE;
        casing->solid = SOLIDITY_BOX;
        casing->touch = saved<shell_touch>;
        // A shooter without a client has no aim angles, so its casing points the way it flies.
        casing->s.angles = shooter->client ? shooter->client->aimangles : vectoangles(velocity);
        casing->velocity = velocity;
        gi.linkentity(casing);
    }
    remove_oldest(CASING);
}

void create_bullethole(GameEntity* struck, Vec3 point, Vec3 normal)
{
    if (HOLE.limit) {
        GameEntity* hole = spawn_litter(HOLE, point);
        // The angles come before Stick, which reads them when the host is a monster.
        hole->s.angles = angles_on_surface(normal);
        Stick(hole, struck);
        gi.linkentity(hole);
    }
    remove_oldest(HOLE);
}
