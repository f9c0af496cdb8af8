/*
 * Fires two beams that arrive at once. Lightning traces a single line, lets lightning_strikes
 * choose between shock, sparks and damage, and then draws the beam from the body that others see.
 * The laser leaves its path and its damage to burn_through and adds the sound, the sparks and the
 * trail.
 */
#include "game/items/projectiles/beams.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/items/projectiles/piercing_laser.h"

namespace {

constexpr float LIGHTNING_RANGE = 600;
constexpr float SHOCK_DAMAGE = 35; // in liquid, around the shooter
constexpr float SHOCK_RADIUS = 80;
constexpr int LASER_SPARKS = 4;

void lightning_strikes(GameEntity* shooter, Vec3 dir, const TraceResult& end, int damage)
{
    // Liquid comes first because the beam ends at its surface. The shock spreads around the
    // shooter and not around the point struck, and with nullptr nobody is spared, not even the
    // shooter.
    if (end.contents & CLIPMASK_LIQUID)
        return T_WaterRadiusDamage(shooter, shooter, SHOCK_DAMAGE, nullptr, SHOCK_RADIUS, mod_lightning);
    if (end.ent->takes_damage == TAKEDMG_NO)
        return show_impact(TEMP_SPARKS, end.endpos, end.plane.normal, those_seeing(shooter->s.origin));
    T_Damage(end.ent, {.inflictor = shooter,
                       .attacker = shooter,
                       .dir = dir,
                       .point = end.endpos,
                       .normal = end.plane.normal,
                       .damage = damage,
                       .flags = DMGFLAG_ENERGY,
                       .means = mod_lightning});
}

// The double that stands in for a player whose view is elsewhere, or else the shooter itself.
const GameEntity* visible_body(const GameEntity* shooter)
{
    const ClientRecord* client = shooter->client;
    const bool has_double = client && client->chasecambody && (client->chasecamon || client->guidedmissile);
    return has_double ? client->chasecambody : shooter;
}

} // namespace

void fire_lightning(GameEntity* shooter, Vec3 start, Vec3 dir, int damage)
{
    // Measured before the strike, which may change the shooter.
    const Vec3 muzzle_offset = start - shooter->s.origin;
    // Liquid is added to the mask so that the beam stops at water instead of passing through.
    const TraceResult end =
        trace_line(start, start + dir * LIGHTNING_RANGE, shooter, CLIPMASK_SHOT | CLIPMASK_LIQUID);
    if (end.hit())
        lightning_strikes(shooter, dir, end, damage);

    // Asked only now: a shock that kills the shooter takes the double away.
    const GameEntity* body = visible_body(shooter);
    // The muzzle offset belongs to the shooter's own body, so a double gets none. After a miss the
    // beam is drawn to its full range.
    show_beam(TEMP_LIGHTNING_BEAM, body, start, end.endpos, body == shooter ? muzzle_offset : Vec3{},
              those_seeing(body->s.origin));
}

void fire_laser(GameEntity* shooter, Vec3 start, Vec3 dir, int damage)
{
    play_sound(shooter, CHANNEL_AUTO, "hover/hovatck1.wav");
    const LaserEnd end =
        burn_through({.source = shooter, .attacker = shooter, .start = start, .dir = dir, .damage = damage});
    show_laser_sparks(shooter, end.trace, LASER_SPARKS);
    // One trail covers the whole path, from the muzzle to where the laser finally ended.
    show_trail(TEMP_BFG_LASER, start, end.trace.endpos, those_hearing(end.from));
}
