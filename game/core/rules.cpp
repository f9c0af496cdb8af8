/*
 * Ends a deathmatch level and picks the map after it, and publishes which passwords are set.
 * CheckDMRules tests the time limit, the capture rules and the frag limit in that order, and the
 * first one met goes through EndDMLevel, which hands the target from choose_exit to
 * BeginIntermission. While level.intermission_start is nonzero these tests are skipped.
 */
#include "game/core/rules.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/player/ctf/teams.h"
#include "game/player/intermission.h"

#include <algorithm>

namespace {

constexpr int NEEDPASS_PLAYER = 1;
constexpr int NEEDPASS_SPECTATOR = 2;

GameEntity* CreateTargetChangeLevel(std::string_view map)
{
    GameEntity* exit = G_Spawn();
    exit->classname = "target_changelevel";
    // The exit's map points at this buffer, so a later write to level.nextmap changes where the
    // exit leads. The length is given because a view need not end in a null.
    Com_sprintf(level.nextmap, "%.*s", static_cast<int>(map.size()), map.data());
    exit->map = level.nextmap;
    return exit;
}

// Takes the next name off the front of the list; empty when none is left.
std::string_view take_map_name(std::string_view& list)
{
    constexpr std::string_view SEPARATORS = " ,\n\r";
    // When nothing but separators is left the search gives npos, which min cuts to the list's
    // size, so the list ends up empty.
    list.remove_prefix(std::min(list.find_first_not_of(SEPARATORS), list.size()));
    const std::string_view name = list.substr(0, list.find_first_of(SEPARATORS));
    list.remove_prefix(name.size());
    return name;
}

// Empty when the current map is not in the rotation.
std::string_view next_in_rotation()
{
    std::string_view list = sv_maplist.text();
    const std::string_view first = take_map_name(list);
    for (std::string_view name = first; !name.empty(); name = take_map_name(list)) {
        if (same_name(level.current_map, name)) {
            // With the list "a b c", map a leads to b, while map c finds nothing after it and
            // wraps round to a. A name listed twice goes by its first place.
            const std::string_view next = take_map_name(list);
            return next.empty() ? first : next;
        }
    }
    return {};
}

GameEntity* choose_exit()
{
    if (dmflag(DMFLAG_SAME_LEVEL))
        return CreateTargetChangeLevel(level.current_map);
    if (const std::string_view listed = next_in_rotation(); !listed.empty())
        return CreateTargetChangeLevel(listed);
    if (level.nextmap[0] != '\0')
        return CreateTargetChangeLevel(level.nextmap);
    if (GameEntity* exit = entities_of_class("target_changelevel").first())
        return exit;
    return CreateTargetChangeLevel(level.current_map);
}

void EndDMLevel()
{
    BeginIntermission(choose_exit());
}

bool fraglimit_reached()
{
    for (const GameEntity* player : active_players()) {
        if (static_cast<float>(player->client->resp.fragscore) >= fraglimit.value())
            return true;
    }
    return false;
}

} // namespace

void CheckDMRules()
{
    if (level.intermission_start != 0 || !deathmatch)
        return;

    // The limit is in minutes and level_time in seconds: a limit of 20 is met at 1200.
    if (timelimit && level.level_time >= timelimit.value() * 60) {
        gi.bprintf(PRINTLEVEL_HIGH, "Timelimit hit.\n");
        EndDMLevel();
    } else if (ctf && CTFCheckRules()) {
        EndDMLevel();
    } else if (fraglimit && fraglimit_reached()) {
        gi.bprintf(PRINTLEVEL_HIGH, "Fraglimit hit.\n");
        EndDMLevel();
    }
}

void CheckNeedPass()
{
    if (!password.record->modified && !spectator_password.record->modified)
        return;
    password.record->modified = false;
    spectator_password.record->modified = false;

    // Both passwords set give 1 | 2 = 3, neither gives 0.
    const int needed = (password_is_set(password) ? NEEDPASS_PLAYER : 0) |
                       (password_is_set(spectator_password) ? NEEDPASS_SPECTATOR : 0);
    gi.cvar_set("needpass", va("%d", needed));
}
