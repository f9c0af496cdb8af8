#include "game/core/retaliation.h"

#include "game/core/entities.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>

namespace {

// These spray so widely that others put up with their stray shots.
constexpr std::string_view FORGIVEN_CLASSES[] = {"monster_tank", "monster_supertank", "monster_ruvuva",
                                                 "monster_ruza"};

bool is_friendly(const GameEntity* ent)
{
    return ent->monster.ai_flags & AIFLAG_FRIENDLY;
}

bool starts_a_feud(const GameEntity* target, const GameEntity* attacker)
{
    const bool moves_alike = !((target->flags ^ attacker->flags) & (ENTFLAG_FLY | ENTFLAG_SWIM));
    const auto is_attackers_class = [attacker](std::string_view name) { return is_class(attacker, name); };
    return moves_alike && !is_attackers_class(or_empty(target->classname)) &&
           std::ranges::none_of(FORGIVEN_CLASSES, is_attackers_class);
}

// A player that it was after is remembered for later.
void turn_on(GameEntity* monster, GameEntity* enemy)
{
    if (is_player(monster->enemy))
        monster->oldenemy = monster->enemy;
    monster->enemy = enemy;
    if (!(monster->monster.ai_flags & AIFLAG_CROUCHED))
        FoundTarget(monster);
}

} // namespace

void M_ReactToDamage(GameEntity* target, GameEntity* attacker)
{
    if (!attacker->inuse || !is_creature(attacker) || attacker == target || attacker == target->enemy ||
        takes_no_enemy(target))
        return;
    if (is_friendly(target) && (attacker->client || is_friendly(attacker)))
        return;

    if (attacker->client) {
        target->monster.ai_flags &= ~AIFLAG_HEARD_TARGET;
        if (is_player(target->enemy) && target->enemy->inuse && visible(target, target->enemy))
            target->oldenemy = attacker;
        else
            turn_on(target, attacker);
    } else if (starts_a_feud(target, attacker) || attacker->enemy == target) {
        turn_on(target, attacker);
    } else if (exists(attacker->enemy) && attacker->enemy != target->enemy) {
        // It was meant for someone else: help out. Two after the same one put up with each other's misses.
        turn_on(target, attacker->enemy);
    }
}
