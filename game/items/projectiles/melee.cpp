/*
 * Settles a monster's blow within one call: a range check, a trace towards the enemy, the damage
 * and then the push. The trace decides who is hurt: a damageable obstacle takes the blow itself,
 * but if any creature is met the enemy takes it. The push is added by hand, since the damage is
 * dealt with the flag against knockback.
 */
#include "game/items/projectiles/melee.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"

namespace {

void throw_back(GameEntity* victim, Vec3 from, int kick)
{
    victim->velocity += normalized(box_centre(victim) - from) * static_cast<float>(kick);
    // A victim that now moves upwards must let go of the ground, or it would still count as
    // standing on it.
    if (victim->velocity.z > 0)
        victim->groundentity = nullptr;
}

} // namespace

bool fire_hit(GameEntity* attacker, Vec3 aim, int damage, int kick)
{
    GameEntity* enemy = attacker->enemy;
    if (!exists(enemy))
        return false;
    const Vec3 origin = attacker->s.origin;
    const Vec3 to_enemy = enemy->s.origin - origin;
    float range = VectorLength(to_enemy);
    if (range > aim.x)
        return false;

    // A straight blow lands on the enemy's front, a swing on its side.
    float aside = aim.y;
    // With mins.x at -16 and maxs.x at 16, an offset of 0 is straight and -20 is a swing that
    // lands at the enemy's mins.x.
    if (aside > attacker->mins.x && aside < attacker->maxs.x)
        range -= enemy->maxs.x;
    else
        aside = aside < 0 ? enemy->mins.x : enemy->maxs.x;

    const TraceResult trace = trace_line(origin, origin + to_enemy * range, attacker, CLIPMASK_SHOT);
    if (!trace.hit() || trace.ent->takes_damage == TAKEDMG_NO)
        return false;
    GameEntity* victim = is_creature(trace.ent) ? enemy : trace.ent;

    const Axes axes = AngleVectors(attacker->s.angles);
    const Vec3 point = origin + axes.forward * range + axes.right * aside + axes.up * aim.z;
    T_Damage(victim, {.inflictor = attacker,
                      .attacker = attacker,
                      .dir = point - enemy->s.origin,
                      .point = point,
                      .damage = damage,
                      .knockback = kick / 2,
                      .flags = DMGFLAG_NO_KNOCKBACK,
                      .means = mod_hit});
    // An obstacle has taken its damage by now, but it is not pushed and the caller is told of a
    // miss.
    if (!is_creature(victim))
        return false;
    throw_back(enemy, point, kick);
    return true;
}
