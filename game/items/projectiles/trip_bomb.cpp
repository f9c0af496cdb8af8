// A bomb and its beam name each other in chain. A mover can crush either without the other, so each makes
// sure of its partner before it relies on it.
#include "game/items/projectiles/trip_bomb.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/piercing_laser.h"
#include "game/items/projectiles/shrapnel.h"

namespace {

constexpr const char* BOMB_CLASS = "tripbomb"; // of both kinds
constexpr int MOST_BOMBS = 15;
constexpr float ARMS_REACH = 64;
constexpr float WALL_GAP = 3;
constexpr int BOMB_HEALTH = 30;
constexpr int SHRAPNEL_PIECES = 5;
constexpr float SHRAPNEL_SPEED = 500; // away from the wall, and at most along it

constexpr float BEAM_LIFETIME = 180; // seconds
constexpr int BEAM_WIDTH = 2;
constexpr int BEAM_SPARKS = 8;
constexpr int CUTTING_DAMAGE = 40; // every frame
constexpr std::uint32_t BEAMFLAG_ON = 0x1;
// Set until a trip beam has made its first trace.
constexpr std::uint32_t BEAMFLAG_FIRST_PASS = 0x80000000;

// Either may be null or freed. Both links are compared because a freed slot may since hold another
// entity, which would not point back.
bool are_paired(const GameEntity* bomb, const GameEntity* beam)
{
    return exists(bomb) && exists(beam) && bomb->chain == beam && beam->chain == bomb;
}

void TripBomb_Explode(GameEntity* bomb)
{
    // Once the owner has left, the bomb itself counts as the attacker.
    GameEntity* attacker = exists(bomb->owner) ? bomb->owner : bomb;
    T_RadiusDamage(bomb, attacker, static_cast<float>(bomb->dmg), bomb->enemy, bomb->splash_radius,
                   mod_hg_splash);
    show_explosion(bomb, GRENADE_EXPLOSION);

    const Axes axes = AngleVectors(bomb->s.angles);
    for (int piece = 0; piece < SHRAPNEL_PIECES; ++piece) {
        Vec3 heading = axes.forward + axes.right * random_signed();
        heading += axes.up * random_signed();
        // Each piece has the full 500 away from the wall, plus up to 500 each along the bomb's
        // right and up axes.
        throw_shrapnel(if_present(bomb->owner), bomb->s.origin, heading * SHRAPNEL_SPEED);
    }
    G_FreeEdict(bomb);
}

// The beam goes now and the bomb a frame later. Nothing can put that off any more.
void set_off(GameEntity* bomb)
{
    // A second call, say from another blast in the same frame, would start the wait again.
    if (bomb->think == TripBomb_Explode)
        return;
    // A chain that no longer pairs up may name a slot in use by something else, which must not be
    // freed.
    if (are_paired(bomb, bomb->chain))
        G_FreeEdict(bomb->chain);
    bomb->chain = nullptr;
    // The blasts of other bombs in the meantime cannot kill it a second time.
    bomb->takes_damage = TAKEDMG_NO;
    set_think(bomb, saved<TripBomb_Explode>);
}

void TripBomb_Die(GameEntity* bomb, GameEntity*, GameEntity*, int, Vec3)
{
    set_off(bomb);
}

// How a beam's think starts. False when the beam has been freed: its bomb is gone, or its time is up.
bool beam_lasts(GameEntity* beam)
{
    if (!are_paired(beam->chain, beam)) {
        G_FreeEdict(beam);
        return false;
    }
    if (level.level_time > beam->fuse_time) {
        // The pair has just been checked, so this frees the beam as well. The caller must not
        // touch it after false.
        set_off(beam->chain);
        return false;
    }
    think_again(beam);
    return true;
}

// Follows the bomb's present angles, so the bomb must still exist. Both thinks make sure of that
// through beam_lasts.
Vec3 direction_of(const GameEntity* beam)
{
    return forward_of(beam->chain->s.angles);
}

void end_beam_at(GameEntity* beam, Vec3 point)
{
    // move_origin holds the end point for the game, and old_origin is the far end that clients
    // draw.
    beam->move_origin = beam->s.old_origin = point;
}

void tripbomb_laser_think(GameEntity* beam)
{
    if (!beam_lasts(beam))
        return;
    const Vec3 start = beam->s.origin;
    const TraceResult end = trace_line(start, start + direction_of(beam) * LASER_RANGE, beam, CLIPMASK_SHOT);
    // The first trace shows sparks and sets nothing off, even with somebody standing in the way.
    // From the second one on, anything that takes damage triggers the bomb.
    if (beam->spawnflags & BEAMFLAG_FIRST_PASS) {
        beam->spawnflags &= ~BEAMFLAG_FIRST_PASS;
        show_laser_sparks(beam, end, BEAM_SPARKS);
    } else if (end.hit() && end.ent->takes_damage != TAKEDMG_NO) {
        // This frees the beam, so its end is not updated any more.
        return set_off(beam->chain);
    }
    end_beam_at(beam, end.endpos);
}

void lasertripbomb_laser_think(GameEntity* beam)
{
    if (!beam_lasts(beam))
        return;
    beam->activator = beam->chain->owner; // null once that player has left
    // Unlike the trip beam, this one does not set off its bomb when it meets a victim: it deals
    // its damage at every think.
    const LaserEnd end = burn_through({.source = beam,
                                       .attacker = beam->activator,
                                       .start = beam->s.origin,
                                       .dir = direction_of(beam),
                                       .damage = beam->dmg});
    if (!beam->inuse) // what it cut has blown up its bomb
        return;
    if (end.is_stopped)
        show_laser_sparks(beam, end.trace, BEAM_SPARKS);
    end_beam_at(beam, end.trace.endpos);
}

void switch_on(GameEntity* beam, Saved<Think> think)
{
    // The think is run at once, so that a beam which has just become visible gets its proper end
    // in the same frame. It may free the beam, so nothing may follow it.
    beam->svflags &= ~SVFLAG_NOCLIENT;
    beam->think = think;
    think(beam);
}

void tripbomb_laser_on(GameEntity* beam)
{
    switch_on(beam, saved<tripbomb_laser_think>);
}

void lasertripbomb_laser_on(GameEntity* beam)
{
    switch_on(beam, saved<lasertripbomb_laser_think>);
}

GameEntity* spawn_beam(GameEntity* bomb, std::int32_t colour, Saved<Think> on)
{
    GameEntity* beam = G_Spawn();
    beam->classname = "laser trip bomb laser";
    beam->s.origin = beam->move_origin = bomb->s.origin;
    beam->movedir = forward_of(bomb->s.angles);
    beam->spawnflags = BEAMFLAG_ON | BEAMFLAG_FIRST_PASS;
    beam->s.modelindex = MODELINDEX_WORLD; // clients draw nothing that has no model
    beam->s.renderfx = RENDER_BEAM | RENDER_TRANSLUCENT;
    beam->s.skinnum = colour;
    beam->s.frame = BEAM_WIDTH;
    // Hidden until its first think, which is one of the two functions that switch it on.
    beam->svflags = SVFLAG_NOCLIENT;
    beam->owner = beam->chain = bomb;
    // On a beam fuse_time is the moment it expires, on a bomb the moment it is armed.
    beam->fuse_time = level.level_time + BEAM_LIFETIME;
    set_think(beam, on);
    Stick(beam, bomb);
    gi.linkentity(beam);
    // Completes the pair. Without it the beam would find itself alone at its first think and free
    // itself.
    bomb->chain = beam;
    return beam;
}

void create_tripbomb_laser(GameEntity* bomb)
{
    spawn_beam(bomb, BEAM_RED, saved<tripbomb_laser_on>);
}

void create_lasertripbomb_laser(GameEntity* bomb)
{
    GameEntity* beam = spawn_beam(bomb, BEAM_BLUE, saved<lasertripbomb_laser_on>);
    beam->dmg = CUTTING_DAMAGE;
    beam->activator = bomb->owner;
}

void keep_armed(GameEntity* bomb, Think* create_laser)
{
    bomb->owner = if_present(bomb->owner);
    // Placed at 20 with a delay of 2, a bomb gets its beam at the first think after 22. The same
    // test gives it a new beam if the old one is lost.
    if (level.level_time > bomb->fuse_time && !are_paired(bomb, bomb->chain))
        create_laser(bomb);
    think_again(bomb);
}

void tripbomb_think(GameEntity* bomb)
{
    keep_armed(bomb, create_tripbomb_laser);
}

void lasertripbomb_think(GameEntity* bomb)
{
    keep_armed(bomb, create_lasertripbomb_laser);
}

void setupBomb(GameEntity* bomb, const char* classname, float damage, float radius)
{
    bomb->classname = classname;
    bomb->solid = SOLIDITY_BOX;
    bomb->s.modelindex = gi.modelindex(HAND_GRENADE_MODEL);
    // Both are cut to whole numbers: 85.7 becomes 85.
    bomb->dmg = bomb->splash_dmg = truncated(damage);
    bomb->splash_radius = radius;
    bomb->health = BOMB_HEALTH;
    bomb->takes_damage = TAKEDMG_YES;
    // Shooting the bomb down sets it off, as its death leads to set_off.
    bomb->die = saved<TripBomb_Die>;
}

void removeOldest()
{
    // The limit is asked for by class and not by owner, so both kinds and all players share it.
    // The oldest bomb explodes instead of just vanishing.
    if (GameEntity* oldest = oldest_beyond_limit(BOMB_CLASS, MOST_BOMBS))
        set_off(oldest);
}

bool place_bomb(GameEntity* shooter, Vec3 start, Vec3 dir, float arm_delay, float damage, float radius,
                Saved<Think> think)
{
    const TraceResult wall = trace_line(start, start + dir * ARMS_REACH, shooter, CLIPMASK_SHOT);
    // Only something that cannot be hurt will hold a bomb. On false nothing has been spawned.
    if (!wall.hit() || is_player(wall.ent) || wall.ent->takes_damage != TAKEDMG_NO)
        return false;

    GameEntity* bomb = G_Spawn();
    // The gap keeps the origin, from which the beam starts, out of the wall.
    bomb->s.origin = wall.endpos + wall.plane.normal * WALL_GAP;
    // Forward is now straight away from the wall, which gives the beam its direction and the
    // shrapnel its main heading.
    bomb->s.angles = vectoangles(wall.plane.normal);
    bomb->owner = shooter;
    setupBomb(bomb, BOMB_CLASS, damage, radius);
    bomb->time_mark = level.level_time;
    bomb->fuse_time = level.level_time + arm_delay;
    set_think(bomb, think);
    Stick(bomb, wall.ent);
    gi.linkentity(bomb);

    // The new bomb is already in the world and counts towards the limit.
    removeOldest();
    play_sound(shooter, CHANNEL_AUTO, "lsrbmbpt.wav");
    return true;
}

} // namespace

// Goes off when something that takes damage breaks the beam, or when the beam's 180 seconds are
// up.
bool fire_tripbomb(GameEntity* shooter, Vec3 start, Vec3 dir, float arm_delay, float damage, float radius)
{
    return place_bomb(shooter, start, dir, arm_delay, damage, radius, saved<tripbomb_think>);
}

// Its beam cuts what crosses it for 40 damage a frame, and the bomb goes off when it is shot or
// the beam's time is up.
bool fire_lasertripbomb(GameEntity* shooter, Vec3 start, Vec3 dir, float arm_delay, float damage,
                        float radius)
{
    return place_bomb(shooter, start, dir, arm_delay, damage, radius, saved<lasertripbomb_think>);
}
