// Catching fire and burning. A burning entity's fire_ent and that fire's enemy point at each other; a fire
// that finds it otherwise has lost its victim, whose slot may hold something else by now.
#include "game/items/fire.h"

#include "game/core/absorption.h"
#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/armor.h"
#include "game/items/projectiles/impact.h"

namespace {

constexpr float BURN_TIME = 30;    // seconds from the last ignition
constexpr float BURN_INTERVAL = 1; // seconds
// Costs the victim 6 to 15 points a hit. The ignite_chance stays 0, so a fire does not prolong
// itself and runs out after BURN_TIME.
constexpr FireDamage HIT_ON_VICTIM{.extra = 10, .base = 5};
// Neighbours lose 5 points and catch fire half the time, if nothing protects them. Two victims
// side by side can therefore keep renewing each other's fire.
constexpr FireDamage HIT_ON_NEIGHBOURS{.base = 5, .ignite_chance = 50};
constexpr float NEIGHBOUR_RADIUS = 70;
constexpr float SUIT_PROTECTION = 0.8F; // the chance, at every test
constexpr float HIT_SETBACK = 4;        // from the victim's origin towards the fire

// Where the flames sit, in units.
constexpr float FLAMES_FORWARD = 4;
constexpr int STANDING_RISE = 4;
constexpr int LYING_RISE = -18;

constexpr int FRAME_CATCHING = 15;
constexpr int FRAME_BLAZE_FIRST = 21;
constexpr int FRAME_BLAZE_LAST = 32;

bool wears_suit(const GameEntity* ent)
{
    return ent->client && still_running(ent->client->enviroend);
}

// The part of FYR_Inflammable that leaves nothing to chance.
bool is_fireproof(const GameEntity* ent)
{
    return ent->takes_damage == TAKEDMG_NO || ent->health <= ent->gib_limit ||
           (ent->flags & ENTFLAG_LAVA_IMMUNE) || is_invulnerable(ent);
}

// The point matters for the screen alone, which covers one side; a shield protects from
// everywhere.
bool FYR_ActivePowerArmor(const GameEntity* ent, Vec3 point)
{
    PowerArmorKind kind = POWERARMOR_NONE;
    if (is_player(ent))
        kind = PowerArmorType(ent);
    else if (is_monster(ent) && ent->monster.power_armor_energy > 0)
        kind = ent->monster.power_armor_kind;
    return kind == POWERARMOR_SHIELD || (kind == POWERARMOR_SCREEN && power_screen_covers(ent, point));
}

bool FYR_FireResistant(const GameEntity* ent, Vec3 point)
{
    // FYR_Inflammable is true for what cannot burn, null included, so it has to come first: the
    // other two tests read through ent. For a wearer of the suit each call makes a new draw.
    return FYR_Inflammable(ent) || !(ent->burn_flags & FIREFLAG_BURNABLE) || FYR_ActivePowerArmor(ent, point);
}

int flame_height(const GameEntity* ent)
{
    const std::uint32_t flags = ent->burn_flags;
    const bool is_dead = ent->health < 1;
    // The low bits of burn_flags hold the height and a separate flag its sign; the posture is
    // added after the sign. A height of 10 with the negative and posture flags gives -6 for the
    // living and -28 for the dead, or -18 for the dead when FIREFLAG_DEAD_RESET is set too.
    int height =
        is_dead && (flags & FIREFLAG_DEAD_RESET) ? 0 : static_cast<int>(flags & FIREFLAG_HEIGHT_MASK);
    if (flags & FIREFLAG_HEIGHT_NEGATIVE)
        height = -height;
    if (flags & FIREFLAG_POSTURE)
        height += is_dead ? LYING_RISE : STANDING_RISE;
    return height;
}

Vec3 FYR_FireSpot(const GameEntity* ent)
{
    const Vec3 base = ent->burn_flags & FIREFLAG_ADD_VIEWHEIGHT ? eye_position(ent) : ent->s.origin;
    return base + forward_of(ent->s.angles) * FLAMES_FORWARD +
           Vec3{0, 0, static_cast<float>(flame_height(ent))};
}

// Ends the fire, and returns true, when it has nothing left to burn.
bool FYR_FlameOut(GameEntity* fire)
{
    GameEntity* victim = fire->enemy;
    // The victim's fields are left alone here, since they may belong to another fire or another
    // entity by now.
    if (!victim || victim->fire_ent != fire) {
        FYR_BecomeSmallExplosion(fire);
        return true;
    }

    const bool is_spent =
        !victim->inuse || victim->health <= victim->gib_limit || victim->burn_until < level.level_time;
    // Water is looked for just when the victim is still there to be doused. The result also
    // chooses the ending, steam or a small explosion.
    const bool is_doused = !is_spent && FYR_InWater(victim);
    if (!is_spent && !is_doused && !is_invulnerable(victim))
        return false;

    // Both go together. With burn_until still ahead, FYR_Ignite would take the victim for burning,
    // find no fire on it and spawn no new flames.
    victim->burn_until = 0;
    victim->fire_ent = nullptr;
    if (is_doused)
        FYR_BecomeSteam(fire);
    else
        FYR_BecomeSmallExplosion(fire);
    return true;
}

// A lone player's client runs ahead of the server, and would leave the flames behind.
bool outruns_flames(const GameEntity* victim)
{
    return single_player() && victim->client && !(victim->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);
}

void FYR_Burn(GameEntity* fire)
{
    if (FYR_FlameOut(fire))
        return;
    GameEntity* victim = fire->enemy;
    // The flames are put back on the victim at every think; the velocity just carries them along
    // in between.
    fire->s.origin = FYR_FireSpot(victim);
    fire->velocity = outruns_flames(victim) ? victim->velocity : Vec3{};
    gi.linkentity(fire);
    // Frames 15 to 20 are shown once while the fire catches, then 21 to 32 repeat.
    fire->s.frame = fire->s.frame < FRAME_BLAZE_LAST ? fire->s.frame + 1 : FRAME_BLAZE_FIRST;
    think_again(fire);

    FYR_CheckMaster(fire);
    // The flames move at every think, but harm is done about once a second, and first a second
    // after the ignition.
    if (fire->time_mark < level.level_time) {
        fire->time_mark = level.level_time + BURN_INTERVAL;
        FYR_BurnRadius(fire, from_triple(fire->pos_end), victim, NEIGHBOUR_RADIUS);
        FYR_BurnDamage(victim, fire, victim->s.origin, from_triple(fire->pos_start), 0, mod_on_fire);
    }
}

GameEntity* spawn_blaze(GameEntity* victim, GameEntity* attacker)
{
    GameEntity* fire = spawn_fire(attacker, FYR_FireSpot(victim));
    fire->s.modelindex = gi.modelindex(FIRE_MODEL);
    fire->s.frame = FRAME_CATCHING;
    fire->s.effects = EFFECT_ROCKET_TRAIL;
    fire->s.renderfx = RENDER_FULL_BRIGHT;
    fire->movetype = MOVE_FLY;
    fire->enemy = victim;
    // These two fields hold hits, not positions; FYR_Burn reads them back with from_triple.
    fire->pos_start = as_triple(HIT_ON_VICTIM);
    fire->pos_end = as_triple(HIT_ON_NEIGHBOURS);
    fire->time_mark = level.level_time + BURN_INTERVAL;
    set_think(fire, saved<FYR_Burn>);
    gi.linkentity(fire);
    return fire;
}

// Null when there is none.
GameEntity* fire_on(const GameEntity* victim)
{
    // Both pointers must agree, because a freed slot can be taken by another entity and fire_ent
    // would then name a stranger.
    return exists(victim->fire_ent) && victim->fire_ent->enemy == victim ? victim->fire_ent : nullptr;
}

} // namespace

Vec3 as_triple(FireDamage hit)
{
    return {static_cast<float>(hit.extra), static_cast<float>(hit.base),
            static_cast<float>(hit.ignite_chance)};
}

FireDamage from_triple(Vec3 triple)
{
    // Truncation gives back the same numbers, as a float holds whole numbers of this size exactly.
    return {.extra = truncated(triple.x), .base = truncated(triple.y), .ignite_chance = truncated(triple.z)};
}

bool FYR_Inflammable(const GameEntity* ent)
{
    // Can answer differently from one call to the next: a suit protects in 80 percent of the
    // draws. The draw comes last, so none is made for what is fireproof anyway.
    return !ent || is_fireproof(ent) || (wears_suit(ent) && random_fraction() < SUIT_PROTECTION);
}

bool FYR_InWater(const GameEntity* ent)
{
    return ent->water_depth >= DEPTH_WAIST || point_in_liquid(ent->s.origin);
}

GameEntity* spawn_fire(GameEntity* master, Vec3 origin)
{
    GameEntity* fire = G_Spawn();
    fire->classname = "fire";
    fire->s.origin = origin;
    fire->owner = fire->master = master;
    return fire;
}

void FYR_CheckMaster(GameEntity* fire)
{
    if (!exists(fire->master))
        fire->owner = fire->master = fire;
}

void FYR_Ignite(GameEntity* target, GameEntity* attacker, Vec3 point)
{
    if (FYR_FireResistant(target, point))
        return;
    // Has to be read before burn_until is moved ahead, or every target would seem to be burning
    // already.
    const bool is_burning = target->burn_until > level.level_time;
    target->burn_until = level.level_time + BURN_TIME;
    if (!is_burning)
        target->fire_ent = spawn_blaze(target, attacker);
    else if (GameEntity* fire = fire_on(target))
        fire->owner = fire->master = attacker;
}

void FYR_BurnDamage(GameEntity* victim, GameEntity* fire, Vec3 point, FireDamage hit, std::uint32_t flags,
                    MeansOfDeath means)
{
    GameEntity* master = if_present(fire->master);
    const int damage = hit.extra > 0 ? hit.base + 1 + random_below(hit.extra) : hit.base;
    // Decided before the damage, so that the target is judged by its health before the blow. A
    // chance of 0 never ignites and one of 100 passes every draw.
    if (random_below(100) < hit.ignite_chance)
        FYR_Ignite(victim, master, point);
    T_Damage(victim, {.inflictor = fire,
                      .attacker = master,
                      .point = point,
                      .damage = damage,
                      .flags = flags,
                      .means = means});
}

void FYR_BurnRadius(GameEntity* fire, FireDamage hit, const GameEntity* ignore, float radius)
{
    const Vec3 centre = fire->s.origin;
    for (GameEntity* victim : entities_within(centre, radius)) {
        // Saves the traces wherever the outcome is certain and no draw would be made.
        if (is_fireproof(victim) || (victim == ignore && !wears_suit(victim)))
            continue;
        // The order keeps the random draws in step: an ignored victim in a suit still makes its
        // draw and is dropped by the last test. A suited neighbour is tested here and again in
        // FYR_Ignite, so with a chance of 50 it catches fire in 0.2 * 0.5 * 0.2 = 2 percent of the
        // hits.
        if (!CanDamage(victim, fire) || FYR_Inflammable(victim) || victim == ignore)
            continue;
        // Lies on the side that faces the fire, which is what a power screen is tested against. If
        // the two origins coincide, normalized gives zero and the point is the victim's origin.
        const Vec3 point = victim->s.origin - normalized(victim->s.origin - centre) * HIT_SETBACK;
        FYR_BurnDamage(victim, fire, point, hit, DMGFLAG_RADIUS, mod_fire_splash);
    }
}

void FYR_KillAllFires()
{
    for (GameEntity* ent : all_entities()) {
        if (GameEntity* fire = fire_on(ent))
            G_FreeEdict(fire);
        // Cleared on every entity, with or without a fire, so that no old time or pointer affects
        // the next ignition.
        ent->burn_until = 0;
        ent->fire_ent = nullptr;
    }
}
