// The flash of a nuke: it dazzles and startles far around, hurts nearer by, and ignites what is nearest.
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/items/fire.h"
#include "game/items/projectiles/impact.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>

namespace {

// What the white loses in a frame.
constexpr float FADE_PER_UNIT = 0.0002F;
// This floor holds up to 500 units. Beyond that the white goes faster with distance: at 1000 units
// it loses 0.2 a frame.
constexpr float SLOWEST_FADE = 0.1F;

constexpr float HIT_SETBACK = 4; // from the victim's origin towards the flash

void dazzle(ClientRecord* client, float distance)
{
    const float fade = std::max(distance * FADE_PER_UNIT, SLOWEST_FADE);
    // Of two flashes the slower fade wins, so a far one cannot cut short a near one: 0.1 stays
    // when 0.2 comes. Zero or less means that no fade is running.
    if (fade < client->flashfade || client->flashfade <= 0)
        client->flashfade = fade;
    client->flashalpha = 1;
}

bool can_flinch(const GameEntity* ent)
{
    return is_monster(ent) && ent->health > 0 && ent->pain && !has_ai_flag(ent, AIFLAG_CROUCHED);
}

void flinch(GameEntity* monster)
{
    // Clears the wait between two pains, which could otherwise swallow this one. The handler is
    // then called directly, with the monster as its own foe, so no health is taken here.
    monster->next_pain_time = 0;
    monster->pain(monster, monster, 0, 1);
}

void scorch(GameEntity* victim, GameEntity* attacker, Vec3 centre, const Flash& flash)
{
    const Vec3 away = victim->s.origin - centre;
    const float distance = VectorLength(away);
    // Twice the radius, so that the damage does not fall to nothing at the edge; at least 1, so
    // that a radius of 0 does not divide by zero.
    const float scale = std::max(2 * flash.damage_radius, 1.0F);
    // With a radius of 100, a victim 50 units away gets 1 - sqrt(50 / 200) = 0.5 of the damage,
    // and one at the edge about 0.29. The attacker takes half of his share.
    const float share = (1 - std::sqrt(distance / scale)) * (victim == attacker ? 0.5F : 1);
    const int points = std::max(truncated(share * static_cast<float>(flash.damage)), 1);
    const Vec3 point = victim->s.origin - normalized(away) * HIT_SETBACK;
    T_Damage(victim, {.inflictor = attacker,
                      .attacker = attacker,
                      .dir = away,
                      .point = point,
                      .damage = points,
                      .knockback = points,
                      .flags = DMGFLAG_RADIUS,
                      .means = flash.means});

    // Looks at the health left after T_Damage: a victim beyond its gib limit is not lit, but a
    // corpse above it is.
    if (distance <= flash.ignite_radius && victim->health > victim->gib_limit) {
        victim->next_pain_time = 0;
        FYR_Ignite(victim, attacker, point);
    }
}

void FYR_FlashRadius(GameEntity* attacker, Vec3 point, const GameEntity* ignore, const Flash& flash)
{
    for (GameEntity* victim : entities_within(point, flash.flash_radius)) {
        if (victim == ignore || victim->takes_damage == TAKEDMG_NO)
            continue;
        const float distance = distance_between(point, victim->s.origin);
        const bool is_near = distance <= flash.damage_radius;
        // Outside the damage radius only players, who are dazzled, and monsters able to flinch
        // matter; the rest are passed over.
        const bool would_notice = is_near || is_player(victim) || can_flinch(victim);
        if (!would_notice || !can_damage_from(victim, point, nullptr))
            continue;

        if (is_player(victim))
            dazzle(victim->client, distance);
        if (is_near)
            scorch(victim, if_present(attacker), point, flash);
        else if (can_flinch(victim))
            flinch(victim);
    }
}

void FYR_FlashEffects(Vec3 point, Vec3 effect_point)
{
    show_effect(TEMP_NUKE_FIREBALL, effect_point, everybody(point));
    show_effect(TEMP_NUKE_SHOCKWAVE, effect_point, everybody(point));
}

} // namespace

void FYR_FlashExplosion(GameEntity* attacker, Vec3 point, Vec3 effect_point, const GameEntity* ignore,
                        const Flash& flash)
{
    FYR_FlashRadius(attacker, point, ignore, flash);
    FYR_FlashEffects(point, effect_point);
}
