/*
 * Fires a burning flare that bounces about for 15 seconds. flare_think runs every frame to end it,
 * douse it in liquid and turn it along its flight, while flare_touch hurts what it hits and may
 * set that on fire. Whether it burns is kept in s.effects alone, which FLARE sets and douse
 * clears.
 */
#include "game/items/projectiles/flare.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/fire.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr float BURN_TIME = 15; // seconds

std::uint32_t flare_colour(const GameEntity* shooter)
{
    if (!ctf || !is_player(shooter))
        return RENDER_SHELL_WHITE;
    const Team team = shooter->client->resp.teamnum;
    // A player on neither team gets no shell colour.
    return team == TEAM_RED ? RENDER_SHELL_RED : team == TEAM_BLUE ? RENDER_SHELL_BLUE : 0;
}

bool is_alight(const GameEntity* flare)
{
    return flare->s.effects != 0;
}

// It still draws homing rockets afterwards.
void douse(GameEntity* flare)
{
    flare->s.effects = 0;
    flare->s.renderfx = 0;
    flare->s.sound = 0;
}

void flare_think(GameEntity* flare)
{
    if (level.level_time > flare->time_mark)
        return G_FreeEdict(flare);
    if (point_in_liquid(flare->s.origin))
        douse(flare);
    // In flight it points along its velocity; at rest it keeps its yaw and lies level.
    flare->s.angles =
        flare->velocity.is_zero() ? Vec3{0, flare->s.angles[YAW], 0} : vectoangles(flare->velocity);
    think_again(flare);
}

void flare_touch(GameEntity* flare, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(flare, other, contact))
        return;
    const Hit hit{
        .damage = flare->dmg, .knockback = 2, .flags = DMGFLAG_NO_KNOCKBACK, .means = mod_fire_splash};
    // The strike comes first, so a doused flare still hurts. Only one that ignites its victim is
    // used up; otherwise it carries on.
    if (strike(flare, other, contact, hit) && is_alight(flare) && !FYR_Inflammable(other)) {
        FYR_Ignite(other, if_present(flare->owner), flare->s.origin);
        G_FreeEdict(flare);
    }
}

constexpr ProjectileKind FLARE{
    .classname = "flare",
    .model = HAND_GRENADE_MODEL,
    .sound = "weapons/flare.wav",
    .movetype = MOVE_BOUNCE,
    .effects = EFFECT_SHELL | EFFECT_ROCKET_TRAIL,
    .touch = saved<flare_touch>,
};

} // namespace

void fire_flaregun(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed)
{
    GameEntity* flare = spawn_missile(shooter, start, dir, speed, FLARE);
    // douse leaves this flag alone.
    flare->flags = ENTFLAG_DECOY;
    flare->s.renderfx = flare_colour(shooter);
    flare->dmg = damage;
    flare->time_mark = level.level_time + BURN_TIME;
    set_think(flare, saved<flare_think>);
    gi.linkentity(flare);
}
