// A sentry is thrown as a box and unfolds into a base, which can be pushed and shot, and a turret.
// The base's oldenemy is its turret, whose owner it is. The player who threw it is the master of the box and
// of the base: owner is given up so that the player can push it, and a kill overwrites enemy.
#include "game/items/sentry.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/sound.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/impact.h"
#include "game/items/table.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"
#include "game/monsters/ai/senses.h"
#include "game/player/teams.h"
#include "game/world/explosives.h"

#include <algorithm>

namespace {

constexpr float THROW_SPEED = 200;
constexpr int HEALTH = 300;
constexpr int MASS = 250;
constexpr Vec3 BOX_MINS{-20, -20, -22};
constexpr Vec3 BOX_MAXS{20, 20, 16};
constexpr float UNFOLDING_DELAY = 1;   // seconds at rest
constexpr Vec3 TURRET_MOUNT{0, 0, 22}; // over the base's origin, which is on the floor
constexpr float OWNER_CLEARANCE = 32;  // from here on the base is solid for its owner too
constexpr const char* SCANNING_SOUND = "weapons/turret/online.wav";

constexpr int BULLETS = 300;
constexpr BulletShot BULLET{.damage = 6, .spread = {300, 500}, .means = mod_sentrybullet};
constexpr int FRAMES_WHEN_EMPTY = 100; // before it blows itself up
constexpr float SCAN_TURN = 7;         // degrees a frame
constexpr float SCAN_LEVELLING = 3;    // degrees a frame

constexpr float BLAST_DAMAGE = 100;
constexpr float BLAST_RADIUS = 140;

// A mover can crush either of the two without the other.
bool is_mounted(const GameEntity* turret, const GameEntity* base)
{
    return exists(turret) && exists(base) && turret->owner == base && base->oldenemy == turret;
}

// Of a box or a base.
void Sentry_SelfDestruct(GameEntity* sentry)
{
    if (is_mounted(sentry->oldenemy, sentry))
        G_FreeEdict(sentry->oldenemy);
    sentry->takes_damage = TAKEDMG_NO;
    T_RadiusDamage(sentry, if_present(sentry->master), BLAST_DAMAGE, sentry, BLAST_RADIUS, mod_sentryexplode);
    end_in_explosion(sentry, DEVICE_EXPLOSION);
}

void Sentry_Die(GameEntity* sentry, GameEntity*, GameEntity*, int, Vec3)
{
    Sentry_SelfDestruct(sentry);
}

void Sentry_Pain(GameEntity* base, GameEntity* attacker, float, int)
{
    if (is_mounted(base->oldenemy, base))
        base->oldenemy->enemy = attacker;
}

void Sentry_Think(GameEntity* base)
{
    if (exists(base->owner) && realrange(base, base->owner) <= OWNER_CLEARANCE)
        think_again(base);
    else
        base->owner = nullptr;
}

// A target that it holds is given up only once it is out of the fight, solid or not.
bool is_still_a_target(const GameEntity* ent)
{
    return exists(ent) && ent->health > 0 && ent->dead_state == DEADSTATE_ALIVE &&
           !(ent->flags & ENTFLAG_NOTARGET);
}

bool is_worth_shooting(const GameEntity* ent)
{
    return is_still_a_target(ent) && ent->solid != SOLIDITY_NONE;
}

bool is_friend(const GameEntity* ent, const GameEntity* master)
{
    return ent == master || (coop && is_player(ent)) || CheckTeamDamage(ent, master) ||
           (deathmatch && OnSameTeam(ent, master));
}

GameEntity* nearest_target(const GameEntity* turret, const GameEntity* master)
{
    GameEntity* nearest = nullptr;
    for (GameEntity* ent : all_entities()) {
        if (!is_creature(ent) || !is_worth_shooting(ent) || ent->movetype == MOVE_NOCLIP ||
            is_friend(ent, master))
            continue;
        if ((!nearest || realrange(turret, ent) < realrange(turret, nearest)) && visible(turret, ent))
            nearest = ent;
    }
    return nearest;
}

Vec3 swept(Vec3 angles)
{
    angles[YAW] = std::fmod(angles[YAW] + SCAN_TURN, 360.0F);
    const float tilt = std::remainder(angles[PITCH], 360.0F);
    const float left = tilt - std::clamp(tilt, -SCAN_LEVELLING, SCAN_LEVELLING);
    angles[PITCH] = left < 0 ? left + 360 : left;
    return angles;
}

void scan(GameEntity* turret, GameEntity* base)
{
    turret->enemy = nearest_target(turret, base->master);
    if (turret->enemy) {
        turret->s.angles = vectoangles(turret->enemy->s.origin - turret->s.origin);
    } else {
        base->s.sound = gi.soundindex(SCANNING_SOUND);
        turret->s.angles = swept(turret->s.angles);
    }
}

void fire_sentry_bullet(GameEntity* turret, Vec3 aim)
{
    play_sound_at(turret->s.origin, turret, CHANNEL_WEAPON, "weapons/machgf1b.wav");
    turret->count = stepped(turret->count, -1);

    // Last, as what it destroys may take the sentry along.
    fire_bullet_for(turret->owner->master, turret, turret->s.origin, aim, BULLET);
}

void engage(GameEntity* turret)
{
    if (!is_still_a_target(turret->enemy) || !visible(turret, turret->enemy)) {
        turret->enemy = nullptr;
        return;
    }
    const Vec3 aim = eye_position(turret->enemy) - turret->s.origin;
    turret->s.angles = vectoangles(aim);
    fire_sentry_bullet(turret, aim);
}

// Its count is the bullets that are left, and its style the frames that it lasts without any.
void SentryTurret_Think(GameEntity* turret)
{
    GameEntity* base = turret->owner;
    if (!is_mounted(turret, base))
        return G_FreeEdict(turret);
    base->s.sound = 0;
    turret->s.origin = base->s.origin + TURRET_MOUNT;
    turret->velocity = base->velocity;

    // It does not outlast its master's stay, or it would serve whoever gets that slot next.
    base->master = if_present(base->master);
    if (!base->master || (turret->count == 0 && turret->style == 0))
        return set_think(base, saved<Sentry_SelfDestruct>);

    think_again(turret);
    if (turret->count == 0)
        turret->style = stepped(turret->style, -1);
    else if (turret->enemy)
        engage(turret);
    else
        scan(turret, base);
}

// What the box and the base have in common.
GameEntity* spawn_body(GameEntity* master, const char* model, Vec3 origin, Vec3 angles)
{
    GameEntity* body = G_Spawn();
    body->owner = body->master = master;
    body->s.modelindex = gi.modelindex(model);
    body->s.origin = origin;
    body->s.angles = angles;
    body->movetype = MOVE_BOUNCE;
    body->solid = SOLIDITY_BOX;
    body->mass = MASS;
    body->takes_damage = TAKEDMG_AIM;
    body->die = saved<Sentry_Die>;
    return body;
}

GameEntity* spawn_turret(GameEntity* base)
{
    GameEntity* turret = G_Spawn();
    turret->owner = base;
    turret->s.modelindex = gi.modelindex("models/objects/lturret/tris.md2");
    turret->s.origin = base->s.origin + TURRET_MOUNT;
    turret->s.angles = base->s.angles;
    turret->movetype = MOVE_FLYMISSILE;
    turret->count = BULLETS;
    turret->style = FRAMES_WHEN_EMPTY;
    set_think(turret, saved<SentryTurret_Think>);
    gi.linkentity(turret);
    return turret;
}

void unfold(GameEntity* box)
{
    GameEntity* base = spawn_body(box->master, "models/objects/t_base/tris.md2", box->s.origin - TURRET_MOUNT,
                                  box->s.angles);
    base->mins = box->mins + TURRET_MOUNT;
    base->maxs = box->maxs + TURRET_MOUNT;
    base->health = box->health;
    base->s.sound = gi.soundindex(SCANNING_SOUND);
    base->pain = saved<Sentry_Pain>;
    base->touch = saved<barrel_touch>;
    base->oldenemy = spawn_turret(base);
    set_think(base, saved<Sentry_Think, NEEDS_TO_BE_THINK>);
    gi.linkentity(base);
    G_FreeEdict(box);
}

// Its count is 1 once it has come to rest.
void Sentry_Deploy(GameEntity* box)
{
    if (!exists(box->master))
        return Sentry_SelfDestruct(box);
    if (box->count != 0)
        return unfold(box);
    box->count = box->velocity.is_zero() ? 1 : 0;
    think_again(box, box->count != 0 ? UNFOLDING_DELAY : FRAME_TIME);
}

void SentryBox_Touch(GameEntity* box, GameEntity* other, const Contact& contact)
{
    if (begin_touch(box, other, contact))
        make_impact_noise(box->owner, box->s.origin);
}

} // namespace

void Launch_Sentry(GameEntity* player)
{
    const Muzzle hand = recoiling_muzzle(player, LAUNCHER_OFFSET, LIGHT_RECOIL);
    GameEntity* box = spawn_body(player, "models/objects/ltrthrow/tris.md2", hand.point,
                                 vectoangles({hand.forward.x, hand.forward.y, 0}));
    box->velocity = normalized(hand.forward + hand.up * 2) * THROW_SPEED;
    box->mins = BOX_MINS;
    box->maxs = BOX_MAXS;
    box->health = HEALTH;
    box->touch = saved<SentryBox_Touch>;
    set_think(box, saved<Sentry_Deploy>);
    gi.linkentity(box);
}
