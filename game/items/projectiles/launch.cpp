/*
 * Builds projectiles in layers: a body made from a ProjectileKind, then a direction and speed for
 * missiles, then damages and a lifetime for rockets, while grenades put a bounce and a timer on
 * the same body. Missiles come back unlinked, so that the caller can finish them before
 * launch_missile links them and warns a monster in their path. Grenades come back linked, with
 * their timer running. The check for a blocked muzzle belongs at the very end, because its touch
 * may free the missile.
 */
#include "game/items/projectiles/launch.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>

namespace {

constexpr int ROCKET_RANGE = 8000;
constexpr float WARNING_RANGE = 8192;
constexpr float EASY_WARNING_CHANCE = 0.25F;
constexpr float BLOCKED_MUZZLE_SETBACK = 10;
constexpr float LOB_LIFT = 200;   // units a second
constexpr float LOB_SCATTER = 10; // units a second, upwards and sideways

} // namespace

GameEntity* spawn_projectile(GameEntity* shooter, Vec3 start, Vec3 velocity, const ProjectileKind& kind)
{
    GameEntity* projectile = G_Spawn();
    projectile->classname = kind.classname;
    projectile->owner = shooter;
    projectile->s.origin = start;
    projectile->s.old_origin = start;
    projectile->velocity = velocity;
    projectile->angular_velocity = kind.spin;
    projectile->movetype = kind.movetype;
    projectile->solid = SOLIDITY_BOX;
    projectile->clipmask = CLIPMASK_SHOT;
    projectile->touch = kind.touch;
    // An index of 0 stands for no model or no sound, so a kind can leave either out.
    projectile->s.modelindex = kind.model ? gi.modelindex(kind.model) : 0;
    projectile->s.sound = kind.sound ? gi.soundindex(kind.sound) : 0;
    projectile->s.effects = kind.effects;
    projectile->s.renderfx = kind.renderfx;
    return projectile;
}

GameEntity* spawn_missile(GameEntity* shooter, Vec3 start, Vec3 dir, int speed, const ProjectileKind& kind)
{
    // dir must have unit length: the velocity is its product with the speed, while the speed is
    // also kept by itself for check_dodge.
    GameEntity* missile = spawn_projectile(shooter, start, dir * static_cast<float>(speed), kind);
    missile->movedir = dir;
    missile->speed = static_cast<float>(speed);
    missile->s.angles = vectoangles(dir);
    return missile;
}

GameEntity* spawn_rocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot,
                         const ProjectileKind& kind)
{
    GameEntity* rocket = spawn_missile(shooter, start, dir, shot.speed, kind);
    rocket->dmg = shot.damage;
    rocket->splash_dmg = shot.radius_damage;
    rocket->splash_radius = shot.damage_radius;

    // One that would never get anywhere goes at once.
    const int whole_seconds = shot.speed > 0 ? ROCKET_RANGE / shot.speed : 0;
    // The division is in whole numbers: at 650 units a second, 8000 / 650 gives 12 seconds, or
    // 7800 units of flight. A speed above 8000 gives 0, as does one of 0 or less, and the lifetime
    // is then raised to one frame.
    free_after(rocket, std::max(static_cast<float>(whole_seconds), FRAME_TIME));
    return rocket;
}

void launch_missile(GameEntity* missile)
{
    gi.linkentity(missile);
    // Shots from monsters warn nobody. The direction comes from the velocity, which a caller may
    // have changed since the spawn.
    if (is_player(missile->owner))
        check_dodge(missile->owner, missile->s.origin, normalized(missile->velocity),
                    truncated(missile->speed));
}

void touch_if_muzzle_blocked(GameEntity* missile)
{
    if (!exists(missile->owner))
        return;
    // Runs from the owner's origin to the muzzle. The missile is the entity passed over, and the
    // engine's trace passes over its owner with it, so the shooter does not block its own shot.
    const TraceResult trace = trace_line(missile->owner->s.origin, missile->s.origin, missile, CLIPMASK_SHOT);
    if (!trace.hit())
        return;
    // The step back along movedir brings the impact to the near side of the obstacle. movedir is
    // filled in by spawn_missile, so a bare spawn_projectile would not move.
    missile->s.origin -= missile->movedir * BLOCKED_MUZZLE_SETBACK;
    touch_entity(missile, trace.ent);
}

bool fires_from_turret(const GameEntity* shooter)
{
    // Players carry a turret state in their client record; for other shooters a flag has to tell.
    if (shooter->client)
        return shooter->client->turretstate != TURRET_NONE;
    return (shooter->flags & ENTFLAG_TEAM_SLAVE) != 0;
}

void check_dodge(GameEntity* shooter, Vec3 start, Vec3 dir, int speed)
{
    // On easy about three warnings in four are dropped before the trace is made.
    if (skill.value() == SKILL_EASY && random_fraction() > EASY_WARNING_CHANCE)
        return;

    const TraceResult trace = trace_line(start, start + dir * WARNING_RANGE, shooter, CLIPMASK_SHOT);
    GameEntity* target = trace.ent;
    const bool can_dodge = is_monster(target) && target->health > 0 && target->monster.dodge;
    // A monster is not warned of a shooter it does not face. The test for a speed of 0 also guards
    // the division below.
    if (!can_dodge || speed == 0 || !infront(target, shooter))
        return;
    // The time runs to the body's near side, roughly: 516 units to the hit, less a half width of
    // 16, at 1000 units a second gives 0.5 seconds.
    const float eta = (distance_between(start, trace.endpos) - target->maxs.x) / static_cast<float>(speed);
    target->monster.dodge(target, shooter, eta, trace);
}

Vec3 lob_velocity(Vec3 aim, int speed)
{
    // The lift follows the aim's own up axis, not the world's, so a grenade aimed steeply upwards
    // is pushed partly backwards by it.
    const Axes axes = AngleVectors(vectoangles(aim));
    const float lift = LOB_LIFT + random_signed() * LOB_SCATTER;
    const float drift = random_signed() * LOB_SCATTER;
    return aim * static_cast<float>(speed) + axes.up * lift + axes.right * drift;
}

GameEntity* launch_grenade(GameEntity* shooter, Vec3 start, Vec3 aim, const GrenadeShot& shot,
                           const GrenadeKind& kind)
{
    return toss_grenade(shooter, start, lob_velocity(aim, shot.speed), shot, kind);
}

GameEntity* toss_grenade(GameEntity* shooter, Vec3 start, Vec3 velocity, const GrenadeShot& shot,
                         const GrenadeKind& kind)
{
    GameEntity* grenade = spawn_projectile(shooter, start, velocity,
                                           {.classname = kind.classname,
                                            .model = kind.model,
                                            .movetype = MOVE_BOUNCE,
                                            .effects = EFFECT_GRENADE_TRAIL,
                                            .spin = TUMBLE,
                                            .touch = kind.touch});
    // dmg serves both the direct blow and the splash when detonate sets the grenade off, so
    // splash_dmg is left alone.
    grenade->dmg = shot.damage;
    grenade->splash_radius = shot.damage_radius;
    set_think(grenade, kind.on_timer, shot.timer);
    gi.linkentity(grenade);
    return grenade;
}
