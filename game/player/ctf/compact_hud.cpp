// The status slots of the compact HUD: shots left, the state of the flags, and whom the player looks at.
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/ctf/bonuses.h"
#include "game/player/ctf/display.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"
#include "game/player/hud.h"

#include <algorithm>

namespace {

constexpr float CAPTURE_BLINK_TIME = 5; // seconds
constexpr float ID_CONE = 0.9F;         // the cosine of the widest angle off the aim

// Counts the whole shots that both kinds of ammunition allow. With 50 units at 20 a shot and 45
// units at 30 a shot, the result is the smaller of 2 and 1. The weapon must not be null.
int shots_left(const ClientRecord* client)
{
    const ItemDef* weapon = client->pers.weapon;
    const int count = client->pers.inventory[client->ammoslot];

    // The amount of the hand grenades is what a pickup holds, not what a throw takes.
    if (index_of(weapon) == ITEMID_GRENADES)
        return count;

    // An amount of 0 is raised to 1, which avoids a division by zero.
    const int shots = count / std::max(weapon->amount, 1);
    if (client->ammo2slot == 0)
        return shots;
    return std::min(shots, client->pers.inventory[client->ammo2slot] / std::max(weapon->amount2, 1));
}

void set_ammunition(ClientRecord* client)
{
    // Settled first, because shots_left reads the weapon without a check. If it is false, the
    // count is 0 and both pictures are cleared.
    const bool spends = client->pers.weapon && client->ammoslot != 0;
    const auto icon_of = [spends](int index) {
        return spends ? item_def(static_cast<ItemId>(index))->icon_image : nullptr;
    };
    set_stat(client, STAT_SHOTSLEFT, spends ? shots_left(client) : 0);
    set_stat_picture(client, STAT_AMMOPIC, icon_of(client->ammoslot));
    set_stat_picture(client, STAT_AMMO2PIC, icon_of(client->ammo2slot));
}

const char* flag_picture(const Side* side)
{
    // The capture stored the side that scored, so that side's own flag picture blinks for 5
    // seconds. It blinks by being null in the off phases.
    const bool just_captured = ctfgame.lastcaptureteam == side->team &&
                               level.level_time - ctfgame.lastcapturetime < CAPTURE_BLINK_TIME;
    if (just_captured && !in_blink_phase())
        return nullptr;

    // A flag that was taken leaves its base entity behind, which is no longer solid. If no player
    // carries the flag at that moment, it must be lying somewhere.
    const GameEntity* flag = entities_of_class(side->flag_classname).first();
    if (flag && flag->solid == SOLIDITY_NONE)
        return carrier_of(side) ? side->flag_taken_picture : side->flag_dropped_picture;
    // A side without a flag entity gets the home picture.
    return flag && is_dropped(flag) ? side->flag_dropped_picture : side->flag_home_picture;
}

const char* carried_flag_picture(const GameEntity* player)
{
    const Side* side = side_of(player);
    const bool shows = side && carries_flag_of(player, enemy_of(side)) && in_blink_phase();
    return shows ? enemy_of(side)->flag_home_picture : nullptr;
}

// The one nearest to the aim who is not behind a wall, or null.
const GameEntity* player_in_sights(const GameEntity* viewer)
{
    const Vec3 aim = forward_of(viewer->client->aimangles);
    const GameEntity* best = nullptr;
    // Starts at the edge of the cone, about 26 degrees off the aim, and rises with each player
    // accepted. For cosines of 0.92, 0.97 and 0.95, all in plain view, the second player wins and
    // the third is not even traced.
    float best_cosine = ID_CONE;
    for (const GameEntity* other : active_players()) {
        const float cosine = DotProduct(aim, normalized(other->s.origin - viewer->s.origin));
        if (cosine > best_cosine && CTFCanSeeBox(viewer, other)) {
            best = other;
            best_cosine = cosine;
        }
    }
    return best;
}

} // namespace

void SetCTFStats(GameEntity* player)
{
    ClientRecord* client = player->client;
    set_ammunition(client);
    for (const Side* side : SIDES) {
        set_stat_picture(client, side->flag_slot, flag_picture(side));
        set_stat(client, side->captures_slot, ctfgame.*side->captures);
    }

    const Side* own = side_of(player);
    set_stat_picture(client, STAT_CARRIEDFLAGPIC, carried_flag_picture(player));
    set_stat_picture(client, STAT_OWNTEAMPIC, own ? own->member_picture : nullptr);

    const GameEntity* seen = client->resp.idenabled ? player_in_sights(player) : nullptr;
    // The stat is the index of the config string that holds the seen player's name and skin. Slot
    // 1 gives CONFIG_PLAYER_SKINS itself, and 0 means nobody.
    set_stat(client, STAT_IDVIEW, seen ? CONFIG_PLAYER_SKINS + slot_of(seen) - 1 : 0);
}

void CTFID_f(GameEntity* player)
{
    Bool32& enabled = player->client->resp.idenabled;
    enabled = !enabled;
    gi.cprintf(player, PRINTLEVEL_HIGH, "%s player identication display.\n",
               enabled ? "Activating" : "Disabling");
}
