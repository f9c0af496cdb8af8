// A blow goes through its steps in a fixed order: team rules, factors, knockback, protection, power armor,
// body armor, the resistance tech, health, and then death or pain.
#include "game/core/damage.h"

#include "game/core/absorption.h"
#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/retaliation.h"
#include "game/core/sound.h"
#include "game/items/projectiles/ice.h"
#include "game/monsters/ai/life.h"
#include "game/player/classes/class_table.h"
#include "game/player/ctf/bonuses.h"
#include "game/player/ctf/techs.h"
#include "game/player/teams.h"
#include "game/world/gibs.h"

#include <algorithm>

// The means of the latest blow to reach the team rules, with MODFLAG_FRIENDLYFIRE added where it
// applies. A blow dealt from inside a callback overwrites it.
int meansOfDeath;

namespace {

// Killed raises anything lower to this, however large the last blow was.
constexpr int LOWEST_HEALTH = -999;
constexpr int LIGHTEST_MASS = 50;           // lighter things are pushed as if they had it
constexpr float PUSH_PER_POINT = 500;       // mass times units a second
constexpr float SELF_PUSH_PER_POINT = 1600; // what makes a rocket jump
constexpr float FALLOFF = 0.5F;             // points lost for each unit from a blast
constexpr float PROTECT_SOUND_INTERVAL = 2; // seconds
constexpr float HARDEST_PAIN_INTERVAL = 5;  // seconds

// Where the points of a blow ended up.
struct Outcome {
    // What is taken from the target's health after all savings. A negative number adds to it.
    int health = 0;
    int protection = 0; // god mode and invulnerability
    int power_armor = 0;
    int body_armor = 0;
};

// Keeps products and running sums within MAX_DAMAGE on either side of zero, so that the next
// calculation starts from a limited number.
int bounded(double points)
{
    return std::clamp(truncated(points), -MAX_DAMAGE, MAX_DAMAGE);
}

bool is_friendly_fire(const GameEntity* target, const GameEntity* attacker)
{
    // Capture the flag alone does not count here; its teams are the business of CheckTeamDamage.
    // Deathmatch needs one of the two team flags, cooperative play needs none.
    const bool has_teams = (deathmatch && dmflag(DMFLAG_SKIN_TEAMS | DMFLAG_MODEL_TEAMS)) || coop;
    return target != attacker && has_teams && OnSameTeam(target, attacker);
}

void apply_team_rules(const GameEntity* target, Blow& blow)
{
    meansOfDeath = blow.means;
    if (!is_friendly_fire(target, blow.attacker))
        return;
    // The blow goes on with 0 points instead of stopping, so its knockback still works.
    if (dmflag(DMFLAG_NO_FRIENDLY_FIRE))
        blow.damage = 0;
    else
        meansOfDeath |= MODFLAG_FRIENDLYFIRE;
}

void apply_factors(const GameEntity* target, Blow& blow)
{
    // A number outside the class tables is looked up as mod_unknown, which keeps the index in
    // range.
    const int means = blow.means >= 0 && blow.means < MEANS_OF_DEATH_COUNT ? blow.means : mod_unknown;
    // Halving spares a blow of 1 point; one that was already nothing, by the team rules, stays so.
    if (skill.value() == SKILL_EASY && !deathmatch && target->client && blow.damage != 0)
        blow.damage = std::max(blow.damage / 2, 1);

    if (const ClientRecord* dealer = blow.attacker->client) {
        // A living monster without an enemy takes double from a player's direct hit, but not from
        // a blast. With a power factor of 1 and a class factor of 1.5, a blow of 20 becomes 60.
        const bool is_surprised = is_monster(target) && !target->enemy && target->health > 0;
        if (is_surprised && !(blow.flags & DMGFLAG_RADIUS))
            blow.damage *= 2;
        blow.damage = bounded(static_cast<float>(blow.damage) * dealer->powerfactor *
                              class_of(dealer).dealtfactor[means]);
    }
    if (const ClientRecord* taker = target->client) {
        blow.damage = bounded(static_cast<float>(blow.damage) * taker->resistfactor *
                              class_of(taker).takenfactor[means]);
        // Knockback is scaled by the target's own factor alone; the class tables and the attacker
        // leave it as it was.
        blow.knockback = bounded(static_cast<float>(blow.knockback) * taker->knockbackfactor);
    }
    blow.damage = CTFApplyStrength(blow.attacker, blow.damage);
}

bool is_fixed_in_place(const GameEntity* ent)
{
    return ent->movetype == MOVE_NONE || ent->movetype == MOVE_PUSH || ent->movetype == MOVE_STOP;
}

void knock_back(GameEntity* target, const Blow& blow)
{
    const bool bounces = target->movetype == MOVE_BOUNCE || target->movetype == MOVE_WALLBOUNCE;
    if ((blow.flags & DMGFLAG_NO_KNOCKBACK) || is_fixed_in_place(target) || bounces)
        return;
    // With a mass of 200 and a knockback of 100, a player's own blow adds 1600 * 100 / 200 = 800
    // units a second, anyone else's 250. A mass of 10 is counted as 50.
    const float push = target->client && target == blow.attacker ? SELF_PUSH_PER_POINT : PUSH_PER_POINT;
    const auto mass = static_cast<float>(std::max(target->mass, LIGHTEST_MASS));
    target->velocity += normalized(blow.dir) * (push * static_cast<float>(blow.knockback) / mass);
}

// Whether god mode or invulnerability stops the blow; shows it if so.
bool is_warded_off(GameEntity* target, const Blow& blow)
{
    if (blow.flags & DMGFLAG_NO_PROTECTION)
        return false;
    const bool is_god = target->flags & ENTFLAG_GODMODE;
    if (is_god)
        SpawnDamage(sparks_of(blow), blow);
    // The timer only limits the sound. Blows within the two seconds are stopped in silence.
    if (is_invulnerable(target) && target->next_pain_time < level.level_time) {
        play_sound(target, CHANNEL_ITEM, "items/protect4.wav");
        target->next_pain_time = level.level_time + PROTECT_SOUND_INTERVAL;
    }
    return is_god || is_invulnerable(target);
}

// Divides the points in order, each step seeing what the last one left. Of 100 points a power
// shield with enough cells saves 66, body armor that takes half saves 17 of the remaining 34, and
// 17 go on to the resistance tech.
Outcome share_out(GameEntity* target, const Blow& blow)
{
    if (is_warded_off(target, blow))
        return {.protection = blow.damage};

    Outcome outcome{.health = blow.damage};
    // With this flag set, a team mate's blow does not wear the armor down; all of it stays in the
    // health share.
    if (!(dmflag(DMFLAG_ARMOR_PROTECT) && CheckTeamDamage(target, blow.attacker))) {
        outcome.power_armor = absorb_by_power_armor(target, blow, outcome.health);
        outcome.health -= outcome.power_armor;
        outcome.body_armor = absorb_by_body_armor(target, blow, outcome.health);
        outcome.health -= outcome.body_armor;
    }
    outcome.health = CTFApplyResistance(target, outcome.health);

    // The armor has been spent as usual, but health still loses the full blow, which undoes the
    // resistance tech as well. DMGFLAG_NO_PROTECTION cancels this rule.
    if ((blow.flags & DMGFLAG_ARMOR_AND_HEALTH) && !(blow.flags & DMGFLAG_NO_PROTECTION))
        outcome.health = blow.damage;
    return outcome;
}

void strike_down(GameEntity* target, const Blow& blow, int points)
{
    // Cold never kills: the freeze gun freezes what it leaves at 1.
    if (blow.means == mod_freeze) {
        target->health = 1;
        return;
    }
    // However little the last blow took, a frozen target drops to its gib limit. This has to
    // happen before Killed, which breaks the ice and clears the flag.
    if (target->flags & ENTFLAG_FROZEN)
        target->health = target->gib_limit;
    // Later blows find the flag in T_Damage and no longer push the body. The present one has
    // already pushed it.
    if (is_creature(target))
        target->flags |= ENTFLAG_NO_KNOCKBACK;
    Killed(target, blow.inflictor, blow.attacker, points, blow.point);
}

void cause_pain(GameEntity* target, const Blow& blow, int points)
{
    const bool hurts_monster = is_monster(target);
    // A blow that takes no health still makes a living monster react. The test for health is
    // needed because such a blow can also reach a corpse.
    if (hurts_monster && target->health > 0)
        M_ReactToDamage(target, blow.attacker);

    // Crouched monsters and players in god mode skip the pain callback.
    const bool is_numb = hurts_monster ? target->monster.ai_flags & AIFLAG_CROUCHED
                                       : target->client && (target->flags & ENTFLAG_GODMODE);
    if (points == 0 || is_numb)
        return;
    if (target->pain)
        target->pain(target, blow.attacker, static_cast<float>(blow.knockback), points);
    // Set after the callback, so that it replaces any time set there. The callback may have freed
    // the monster, hence the second look at inuse.
    if (hurts_monster && target->inuse && skill.value() == SKILL_HARDEST)
        target->next_pain_time = level.level_time + HARDEST_PAIN_INTERVAL;
}

void note_for_view(ClientRecord* client, const Blow& blow, const Outcome& outcome)
{
    // Added up, so that several blows count together; only the origin is that of the latest.
    // Points stopped by god mode or invulnerability are counted with body armor.
    client->dmgarmor = bounded(client->dmgarmor + outcome.body_armor + outcome.protection);
    client->dmgpowerarmor = bounded(client->dmgpowerarmor + outcome.power_armor);
    client->dmgblood = bounded(client->dmgblood + outcome.health);
    client->dmgknockback = bounded(client->dmgknockback + blow.knockback);
    client->dmgorigin = blow.point;
}

void count_kill(GameEntity* monster, GameEntity* attacker)
{
    // An uncounted monster leaves the level's tally alone but still scores for a player in
    // cooperative play.
    if (!(monster->monster.ai_flags & AIFLAG_UNCOUNTED))
        ++level.monsters_killed;
    if (coop && attacker->client)
        ++attacker->client->resp.fragscore;

    // Owned by the medic, the body is never in its way.
    if (is_class(attacker, "monster_medic"))
        monster->owner = attacker;
}

bool conducts_discharge(const GameEntity* ent)
{
    // The target must be touching liquid, and a player whose enviroend is still running is spared.
    return ent->water_depth != DEPTH_DRY && !(ent->client && still_running(ent->client->enviroend));
}

enum class Medium { ANY, LIQUID };

void spread_damage(GameEntity* inflictor, GameEntity* attacker, float damage, const GameEntity* ignore,
                   float radius, MeansOfDeath means, Medium medium)
{
    // Copied by value, since every later victim is measured from the same point.
    const Vec3 centre = inflictor->s.origin; // the blast may free its own inflictor
    for (GameEntity* victim : entities_within(centre, radius)) {
        if (victim == ignore || victim->takes_damage == TAKEDMG_NO)
            continue;
        if (medium == Medium::LIQUID && !conducts_discharge(victim))
            continue;

        // A blast of 120 does 70 points at a distance of 100, or 35 to the attacker itself. It
        // fades to nothing at 240 units, even when the radius reaches further.
        float points = damage - FALLOFF * distance_between(centre, box_centre(victim));
        if (victim == attacker)
            points *= 0.5F;
        if (points <= 0 || !can_damage_from(victim, centre, inflictor))
            continue;
        // The direction is left at its full length, as knock_back normalizes it. Knockback starts
        // equal to the damage, and the two are scaled separately from there on.
        T_Damage(victim, {.inflictor = inflictor,
                          .attacker = attacker,
                          .dir = victim->s.origin - centre,
                          .point = centre,
                          .damage = truncated(points),
                          .knockback = truncated(points),
                          .flags = DMGFLAG_RADIUS,
                          .means = means});
    }
}

} // namespace

// Takes the blow by value, because the steps rewrite it and a caller may use its own again.
void T_Damage(GameEntity* target, Blow blow)
{
    if (!target->inuse || target->takes_damage == TAKEDMG_NO)
        return;
    // The steps below read through both pointers without a test, so a blow from nobody is laid to
    // the world.
    blow.inflictor = blow.inflictor ? blow.inflictor : world();
    blow.attacker = blow.attacker ? blow.attacker : world();
    blow.damage = bounded(blow.damage);

    apply_team_rules(target, blow);
    apply_factors(target, blow);
    // Comes after the factors and before the push, so a flagged target stays put and its view
    // totals gain no knockback either.
    if (target->flags & ENTFLAG_NO_KNOCKBACK)
        blow.knockback = 0;
    knock_back(target, blow);

    // A team mate's blow still pushes and wears armor down.
    const Outcome outcome = share_out(target, blow);
    // Team mates part ways with enemies here: nothing below, neither health nor pain nor the
    // carrier check, happens to them unless the blow ignores protection.
    if (!(blow.flags & DMGFLAG_NO_PROTECTION) && CheckTeamDamage(target, blow.attacker))
        return;
    CTFCheckHurtCarrier(target, blow.attacker);

    if (outcome.health != 0) {
        SpawnDamage(is_creature(target) ? TEMP_BLOOD : sparks_of(blow), blow);
        // Worked out in double, where a low health minus a large blow cannot overflow.
        target->health = truncated(static_cast<double>(target->health) - outcome.health);
        if (target->health <= 0) {
            // The blow ends with this, even if cold has left the target at 1: neither the pain
            // callback nor the view totals follow.
            strike_down(target, blow, outcome.health);
            return;
        }
    }

    cause_pain(target, blow, outcome.health);
    if (target->client)
        note_for_view(target->client, blow, outcome);
}

void Killed(GameEntity* target, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point)
{
    // The frozen state is undone before the death callback runs: the ice breaks, the look is reset
    // and the pending thaw is called off.
    if (target->flags & ENTFLAG_FROZEN) {
        break_ice(target);
        target->s.effects = 0;
        target->s.renderfx = 0;
        call_off_thaw(target);
    }
    target->health = std::max(target->health, LOWEST_HEALTH);
    target->enemy = attacker;

    // A body that is already dead can be struck down again; this test keeps it from being counted
    // as a second kill.
    if (is_monster(target) && target->dead_state != DEADSTATE_DEAD) {
        if (!(target->monster.ai_flags & AIFLAG_FRIENDLY))
            count_kill(target, attacker);
        // A monster that can move loses its touch callback before its death target is used. One
        // fixed in place skips both.
        if (!is_fixed_in_place(target)) {
            target->touch = nullptr;
            monster_death_use(target);
        }
    }
    // Comes last, since the callback may free the target. It runs for a corpse that is struck down
    // again, too.
    if (target->die)
        target->die(target, inflictor, attacker, damage, point);
}

void break_ice(GameEntity* ent)
{
    // Clears only the flag. Resetting the effects and calling off the thaw are left to the caller,
    // as in Killed.
    ent->flags &= ~ENTFLAG_FROZEN;
    play_sound(ent, CHANNEL_AUTO, "weapons/shatter.wav", ATTENUATION_IDLE);
    for (int pieces = 1 + random_below(4); pieces > 0; --pieces)
        ThrowDebris(ent, DEBRIS_SMALL, 1, ent->s.origin);
    for (int pieces = 1 + random_below(3); pieces > 0; --pieces)
        ThrowDebris(ent, DEBRIS_LARGE, 1, ent->s.origin);
}

void T_RadiusDamage(GameEntity* inflictor, GameEntity* attacker, float damage, const GameEntity* ignore,
                    float radius, MeansOfDeath means)
{
    spread_damage(inflictor, attacker, damage, ignore, radius, means, Medium::ANY);
}

void T_WaterRadiusDamage(GameEntity* inflictor, GameEntity* attacker, float damage, const GameEntity* ignore,
                         float radius, MeansOfDeath means)
{
    spread_damage(inflictor, attacker, damage, ignore, radius, means, Medium::LIQUID);
}

bool is_invulnerable(const GameEntity* ent)
{
    return ent->client && still_running(ent->client->invulend);
}

bool is_safe_from(const GameEntity* target, const GameEntity* attacker)
{
    // Tells beforehand whether a blow would be held off, without dealing one. It cannot allow for
    // DMGFLAG_NO_PROTECTION, which belongs to a blow.
    return (target->flags & ENTFLAG_GODMODE) || is_invulnerable(target) ||
           CheckTeamDamage(target, attacker) ||
           (is_friendly_fire(target, attacker) && dmflag(DMFLAG_NO_FRIENDLY_FIRE));
}

bool CanDamage(const GameEntity* target, const GameEntity* inflictor)
{
    return can_damage_from(target, inflictor->s.origin, inflictor);
}

bool can_damage_from(const GameEntity* target, Vec3 point, const GameEntity* pass)
{
    // A brush's origin says nothing about where it is.
    if (target->movetype == MOVE_PUSH) {
        // Aims at the centre of the linked box. A trace that ends on the target itself counts as
        // clear, because the target is solid too.
        const TraceResult trace = trace_line(point, linked_centre(target), pass, CLIPMASK_SOLID);
        return !trace.hit() || trace.ent == target;
    }

    // The origin and four points 15 units to each side of it, at the same height. One clear line
    // is enough, so a target half behind a pillar is still hit.
    constexpr Vec3 OFFSETS[] = {{0, 0, 0}, {15, 15, 0}, {15, -15, 0}, {-15, 15, 0}, {-15, -15, 0}};
    return std::ranges::any_of(OFFSETS, [&](Vec3 offset) {
        return !trace_line(point, target->s.origin + offset, pass, CLIPMASK_SOLID).hit();
    });
}

bool CheckTeamDamage(const GameEntity* target, const GameEntity* attacker)
{
    // Both must be players before their client records are read; the attacker may well be the
    // world. A player's blow against itself is not a team matter.
    return ctf && target != attacker && is_player(target) && is_player(attacker) &&
           target->client->resp.teamnum == attacker->client->resp.teamnum;
}

void cleanupHealTarget(GameEntity* corpse)
{
    // The corpse may have been removed while the medic was at work.
    if (!exists(corpse))
        return;
    // Lets go of the corpse: it has no healer, can be damaged again and no longer counts as being
    // revived.
    corpse->monster.healing_medic = nullptr;
    corpse->takes_damage = TAKEDMG_YES;
    corpse->monster.ai_flags &= ~AIFLAG_BEING_REVIVED;
}
