/*
 * Works out how many points of a blow armor saves, takes the price from the wearer's cells or
 * armor and shows the sparks. Power armor serves players and monsters, body armor only players.
 * Both paths first ask passes_armor whether the blow ignores them, and return 0 with nothing spent
 * when they do not apply. The caller subtracts the points returned, so that the second kind of
 * armor only sees what the first let through.
 */
#include "game/core/absorption.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/items/armor.h"

#include <algorithm>

namespace {

struct PowerArmor {
    int damage_per_cell;
    int share_numerator; // of a blow is the most that it saves
    int share_denominator;
    TempEntity sparks;
};

constexpr PowerArmor POWER_SCREEN{3, 4, 5, TEMP_SCREEN_SPARKS};
constexpr PowerArmor POWER_SHIELD{2, 2, 3, TEMP_SHIELD_SPARKS};

constexpr float SCREEN_COSINE = 0.3F;    // a screen covers about 72 degrees to either side
constexpr float ARMOR_FLASH_TIME = 0.2F; // seconds

// A frozen target gets nothing from its armor, whatever the blow's flags.
bool passes_armor(const GameEntity* target, const Blow& blow, std::uint32_t bypass_flag)
{
    return (blow.flags & (DMGFLAG_NO_ARMOR | bypass_flag)) || (target->flags & ENTFLAG_FROZEN);
}

} // namespace

void SpawnDamage(TempEntity kind, const Blow& blow)
{
    show_impact(kind, blow.point, blow.normal);
}

bool power_screen_covers(const GameEntity* target, Vec3 point)
{
    // The cosine of the angle between the facing and the direction to the point: 1 straight ahead,
    // 0 at the side, which is not covered.
    return DotProduct(normalized(point - target->s.origin), forward_of(target->s.angles)) > SCREEN_COSINE;
}

int absorb_by_power_armor(GameEntity* target, const Blow& blow, int damage)
{
    if (damage == 0 || !is_creature(target) || passes_armor(target, blow, DMGFLAG_NO_POWER_ARMOR))
        return 0;

    const PowerArmorKind kind = target->client ? PowerArmorType(target) : target->monster.power_armor_kind;
    // A reference, so that the subtraction below reaches the player's inventory or the monster's
    // own store.
    std::int32_t& cells =
        target->client ? target->client->pers.inventory[ITEMID_CELLS] : target->monster.power_armor_energy;
    if (kind == POWERARMOR_NONE || cells <= 0)
        return 0;
    if (kind == POWERARMOR_SCREEN && !power_screen_covers(target, blow.point))
        return 0;

    const PowerArmor& armor = kind == POWERARMOR_SCREEN ? POWER_SCREEN : POWER_SHIELD;
    // A blow that skips body armor costs double the cells. A screen with 10 cells against 50
    // points could save 40 but can afford 30, and spends all 10; at double cost it saves 15 for
    // the same 10.
    const int cost_factor = blow.flags & DMGFLAG_NO_BODY_ARMOR ? 2 : 1;
    const int affordable = truncated(static_cast<double>(cells) * armor.damage_per_cell) / cost_factor;
    const int points = std::min(affordable, armor.share_numerator * damage / armor.share_denominator);

    SpawnDamage(armor.sparks, blow);
    target->armor_flash_until = level.level_time + ARMOR_FLASH_TIME;
    cells -= points / armor.damage_per_cell * cost_factor;
    return points;
}

int absorb_by_body_armor(GameEntity* target, const Blow& blow, int damage)
{
    if (damage == 0 || !target->client || passes_armor(target, blow, DMGFLAG_NO_BODY_ARMOR))
        return 0;
    const ItemId index = ArmorIndex(target);
    if (index == ITEMID_NONE)
        return 0;

    const ArmorInfo& armor = armor_values(target, index);
    // The share is rounded up and then limited to the armor held: half of 5 points is 2.5, so 3
    // are saved, or 2 if only 2 are left.
    const float share = blow.flags & DMGFLAG_ENERGY ? armor.energy_absorb : armor.normal_absorb;
    std::int32_t& held = target->client->pers.inventory[index];
    // Armor that lets an energy blow through still shows where it was struck. The share of a negative blow
    // (a healing one, or a class's armor of negative absorption) is negative, and raises the count.
    const int points =
        std::min(std::max(truncated(std::ceil(share * static_cast<float>(damage))), -MAX_DAMAGE), held);
    // Worked out in double, because subtracting negative points from a large count could overflow
    // an int.
    held = truncated(static_cast<double>(held) - points);
    SpawnDamage(sparks_of(blow), blow);
    return points;
}
