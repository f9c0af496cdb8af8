/*
 * Decides where a player enters the map. The SP_ functions free deathmatch and coop spots outside
 * their own mode, and set thinks that add or rename coop spots on certain maps. SelectSpawnPoint
 * asks the choice that belongs to the mode and falls back to a start spot whenever that gives
 * null. Coop and start spots are matched by their targetname against game.spawn_target, deathmatch
 * spots weighed by their distance to living players.
 */
#include "game/player/spawn_spots.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/player/ctf/teams.h"
#include "game/world/teleporter.h"

#include <algorithm>

namespace {

constexpr const char* COOP_SPOT = "info_player_coop";

// All in units.
constexpr float SPAWN_LIFT = 9;
constexpr float RANGE_WITHOUT_PLAYERS = 10000000;
constexpr float FARTHEST_AVOIDED = 99999;
constexpr float NAME_FIX_RANGE = 384;

// On these maps the coop spots are not named after the start that they belong to.
constexpr std::string_view MAPS_WITH_MISNAMED_SPOTS[] = {"jail2", "jail4",   "mine1",  "mine2", "mine3",
                                                         "mine4", "lab",     "boss1",  "fact3", "biggun",
                                                         "space", "command", "power2", "strike"};

bool is_current_map(std::string_view name)
{
    return same_name(level.current_map, name);
}

// The map "security" has no coop spots for those who come from "jail3".
void SecurityCoopSpots(GameEntity*)
{
    // SelectCoopSpawnPoint looks spots up by classname and compares their targetname, so both must
    // be set for it to find these.
    for (const float x : {124.0F, 252.0F, 316.0F}) {
        GameEntity* spot = G_Spawn();
        spot->classname = COOP_SPOT;
        spot->targetname = "jail3";
        spot->s.origin = {x, -164, 80};
        spot->s.angles[YAW] = 90;
    }
}

// Takes over the name of the first named start spot closer than 384 units, which need not be the
// nearest; without one the spot keeps its own. This waits for a think because the start spots may
// be spawned after it.
void CoopSpotNameFix(GameEntity* self)
{
    for (const GameEntity* start : entities_of_class(START_SPOT)) {
        if (!start->targetname || distance_between(self->s.origin, start->s.origin) >= NAME_FIX_RANGE)
            continue;
        if (!same_name(self->targetname, start->targetname))
            self->targetname = start->targetname;
        return;
    }
}

bool is_for_this_entrance(const GameEntity* spot)
{
    return same_name(or_empty(spot->targetname), game.spawn_target);
}

// The first player takes the start spot, the others the coop spots in their order.
GameEntity* SelectCoopSpawnPoint(const GameEntity* player)
{
    int slot = 1;
    for (GameEntity* spot : entities_of_class(COOP_SPOT)) {
        // Only spots for this entrance count. The first answers to slot 2, the next to slot 3;
        // slot 1 and players beyond the last spot match none, get null and end at the start spot.
        if (is_for_this_entrance(spot) && ++slot == slot_of(player))
            return spot;
    }
    return nullptr;
}

GameEntity* select_start_spot()
{
    const auto starts = entities_of_class(START_SPOT);
    for (GameEntity* spot : starts) {
        if (is_for_this_entrance(spot))
            return spot;
    }
    // A named entrance without a start spot of that name gives null. With no name, a nameless
    // start spot was preferred above, and failing that the first of any name will do.
    return game.spawn_target[0] == '\0' ? starts.first() : nullptr;
}

// The distance to the nearest living player.
float PlayersRangeFromSpot(const GameEntity* spot)
{
    float range = RANGE_WITHOUT_PLAYERS;
    for (const GameEntity* player : active_players()) {
        if (player->health > 0)
            range = std::min(range, distance_between(spot->s.origin, player->s.origin));
    }
    return range;
}

GameEntity* SelectFarthestDeathmatchSpawnPoint()
{
    const auto spots = entities_of_class(DEATHMATCH_SPOT);
    GameEntity* farthest = spots.first();
    float longest = 0;
    for (GameEntity* spot : spots) {
        // The strict comparison keeps the earlier of two equal spots; with nobody alive all are
        // equal and the first wins.
        if (const float range = PlayersRangeFromSpot(spot); range > longest) {
            farthest = spot;
            longest = range;
        }
    }
    return farthest;
}

} // namespace

void SP_info_player_start(GameEntity* self)
{
    if (coop && is_current_map("security"))
        set_think(self, saved<SecurityCoopSpots>);
}

void SP_info_player_deathmatch(GameEntity* self)
{
    if (deathmatch)
        SP_misc_teleporter_dest(self);
    else
        G_FreeEdict(self);
}

void SP_info_player_coop(GameEntity* self)
{
    if (!coop)
        G_FreeEdict(self);
    else if (std::ranges::any_of(MAPS_WITH_MISNAMED_SPOTS, is_current_map))
        set_think(self, saved<CoopSpotNameFix>);
}

// The intermission only reads where it stands.
void SP_info_player_intermission(GameEntity*) {}

GameEntity* SelectDeathmatchSpawnPoint()
{
    return dmflag(DMFLAG_SPAWN_FARTHEST) ? SelectFarthestDeathmatchSpawnPoint()
                                         : SelectRandomDeathmatchSpawnPoint();
}

GameEntity* SelectRandomDeathmatchSpawnPoint()
{
    return random_spot_away_from_players(DEATHMATCH_SPOT, Shunned::AS_MET);
}

// With spots at 300, 200, 250 and 100 units, met in that order, AS_MET leaves out 100 and 250,
// because 200 is dropped when 100 takes first place; NEAREST_TWO leaves out 100 and 200.
GameEntity* random_spot_away_from_players(std::string_view classname, Shunned shunned)
{
    struct Avoided {
        const GameEntity* spot = nullptr;
        float range = FARTHEST_AVOIDED;
    };
    Avoided nearest;
    Avoided second;

    const auto spots = entities_of_class(classname);
    int count = 0;
    for (const GameEntity* spot : spots) {
        ++count;
        const float range = PlayersRangeFromSpot(spot);
        if (range < nearest.range) {
            if (shunned == Shunned::NEAREST_TWO)
                second = nearest;
            nearest = {spot, range};
        } else if (range < second.range) {
            second = {spot, range};
        }
    }

    const bool can_avoid = count > 2;
    int selection = random_below(can_avoid ? count - 2 : count);
    for (GameEntity* spot : spots) {
        const bool avoided = can_avoid && (spot == nearest.spot || spot == second.spot);
        // The selection counts down only on spots that are not avoided, so with two of four
        // avoided, 1 picks the second of the remaining two.
        if (!avoided && selection-- == 0)
            return spot;
    }
    return nullptr;
}

SpawnPoint SelectSpawnPoint(GameEntity* player)
{
    const GameEntity* spot = nullptr;
    if (deathmatch)
        spot = ctf ? SelectCTFSpawnPoint(player) : SelectDeathmatchSpawnPoint();
    else if (coop)
        spot = SelectCoopSpawnPoint(player);

    if (!spot)
        spot = select_start_spot();
    if (!spot)
        gi.error("Couldn't find spawn point %s\n", game.spawn_target);
    return {spot->s.origin + Vec3{0, 0, SPAWN_LIFT}, spot->s.angles};
}
