/*
 * Gives a map the flags and team spots it lacks by turning deathmatch spots into them.
 * ZORVSpawnFlags puts the flags far apart, and ZORVSetupFlagSpots then hands the spots around each
 * flag to its team. The flags have to stand first, because a side without one claims no spots.
 */
#include "game/player/ctf/flag_placement.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/spawn_table.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/sides.h"
#include "game/player/spawn_spots.h"

namespace {

constexpr float BASE_RADIUS = 512; // units around a flag

void convert(GameEntity* ent, const char* classname)
{
    // The name is set first, since ED_CallSpawn picks the spawn function by it. It also takes the
    // entity off the list of its old class, so a spot that became a flag is not chosen again.
    ent->classname = classname;
    ED_CallSpawn(ent);
}

// Null on a map without deathmatch spots.
GameEntity* ZORVFindFarthestFlagPosition(const GameEntity* from)
{
    const auto spots = entities_of_class(DEATHMATCH_SPOT);
    GameEntity* farthest = spots.first();
    float longest = 0;
    for (GameEntity* spot : spots) {
        if (const float distance = distance_between(spot->s.origin, from->s.origin); distance > longest) {
            farthest = spot;
            longest = distance;
        }
    }
    return farthest;
}

GameEntity* place_for_first_flag()
{
    // Going as far as possible from an arbitrary spot leads to an edge of the map. With spots at
    // 1000, 0 and 3000 on a line, the first flag lands at 3000, and the second then goes to 0.
    const GameEntity* first_spot = entities_of_class(DEATHMATCH_SPOT).first();
    return first_spot ? ZORVFindFarthestFlagPosition(first_spot) : entities_of_class(START_SPOT).first();
}

GameEntity* plant_flag(GameEntity* spot, const Side& side)
{
    // gi.error does not return, so a null spot never gets to convert.
    if (!spot)
        gi.error("Couldn't spawn flags!");
    convert(spot, side.flag_classname);
    return spot;
}

// A team without a flag has no base.
bool is_in_base(const GameEntity* spot, const GameEntity* flag)
{
    return flag && distance_between(spot->s.origin, flag->s.origin) < BASE_RADIUS;
}

void ZORVSpawnTeamNearFlag(const Side* side)
{
    const GameEntity* flag = base_flag(side);
    for (GameEntity* spot : entities_of_class(DEATHMATCH_SPOT)) {
        if (!is_in_base(spot, flag))
            continue;
        spot->s.effects |= EFFECT_SHELL;
        spot->s.renderfx |= side->spot_shell;
        convert(spot, side->spot_classname);
    }
}

// A spot that lies in both bases belongs to neither team.
void ZORVSpawnTeamNearFlagCheck()
{
    // The side that chose first got the shared spots, as they were no longer deathmatch spots when
    // the other side looked. With flags 800 units apart, a spot halfway is 400 from both, within
    // the 512, and is given back here.
    for (const Side* side : SIDES) {
        const GameEntity* flag = base_flag(side);
        const Side* intruder = enemy_of(side);
        for (GameEntity* spot : entities_of_class(intruder->spot_classname)) {
            if (!is_in_base(spot, flag))
                continue;
            spot->s.effects &= ~EFFECT_SHELL;
            spot->s.renderfx &= ~intruder->spot_shell;
            convert(spot, DEATHMATCH_SPOT);
        }
    }
}

} // namespace

void ZORVSpawnFlags()
{
    if (!ctf || !ctf_autoflagspawn)
        return;

    const GameEntity* red = base_flag(&RED_SIDE);
    if (!red)
        red = plant_flag(place_for_first_flag(), RED_SIDE);
    if (!base_flag(&BLUE_SIDE))
        plant_flag(ZORVFindFarthestFlagPosition(red), BLUE_SIDE);
}

void ZORVSetupFlagSpots()
{
    if (!ctf || !ctf_autospawnnearflag)
        return;
    for (const Side* side : SIDES) {
        // One team spot of either side is enough to leave the map's own layout alone.
        if (entities_of_class(side->spot_classname).first())
            return;
    }

    for (const Side* side : SIDES)
        ZORVSpawnTeamNearFlag(side);
    ZORVSpawnTeamNearFlagCheck();
}
