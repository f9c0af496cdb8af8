/*
 * Gives keys to players and, in coop, refuses one already taken. number_power_cube marks a cube
 * with its own spawn-flag bit, which Pickup_Key shifts down and records in the player's cubemask.
 */
#include "game/items/keys.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/holdings.h"

namespace {

constexpr int FIRST_CUBE_BIT = 8;
constexpr int MAX_NUMBERED_CUBES = 32 - FIRST_CUBE_BIT;
constexpr std::uint32_t REMEMBERED_CUBES = 0xFF;

} // namespace

bool is_power_cube(const GameEntity* ent)
{
    return is_class(ent, "key_power_cube");
}

void number_power_cube(GameEntity* cube)
{
    const int number = level.cubes_taken++;
    // Number 2 becomes bit 10, which Pickup_Key sees as 4; bits 0 to 7 stay untouched.
    if (number >= 0 && number < MAX_NUMBERED_CUBES)
        cube->spawnflags |= 1U << (FIRST_CUBE_BIT + number);
}

bool Pickup_Key(GameEntity* ent, GameEntity* player)
{
    std::int32_t& held = count_held(player, ent->item);
    if (coop && is_power_cube(ent)) {
        const std::uint32_t cube = (ent->spawnflags >> FIRST_CUBE_BIT) & REMEMBERED_CUBES;
        if (player->client->pers.cubemask & cube)
            return false;
        player->client->pers.cubemask |= cube;
    } else if (coop && held != 0) {
        return false;
    }
    add_up_to(held, 1);
    return true;
}
