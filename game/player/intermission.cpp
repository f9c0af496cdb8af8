/*
 * Ends a level: BeginIntermission respawns the dead, records the next map and, unless the exit is
 * taken at once, picks one view point and sends the active players there. The point is passed on
 * in level.intermission_pos and level.intermission_view, so these must be set before
 * MoveClientToIntermission is called. A nonzero level.intermission_start marks the pause as begun,
 * and ClientThink then stops moving players and waits for a button.
 */
#include "game/player/intermission.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/table.h"
#include "game/player/ctf/teams.h"
#include "game/player/menu.h"
#include "game/player/respawn.h"
#include "game/player/scoreboard.h"

namespace {

constexpr int VIEW_POINT_CHOICES = 4;

void take_all_keys(ClientRecord* client)
{
    for (int index = 0; index < ITEM_COUNT; ++index) {
        if (item_def(static_cast<ItemId>(index))->item_flags & ITEMFLAG_KEY)
            client->pers.inventory[index] = 0;
    }
}

// The world itself on a map without any spot.
const GameEntity* choose_view_point()
{
    const std::string_view classname = "info_player_intermission";
    if (GameEntity* first = entities_of_class(classname).first()) {
        GameEntity* spot = first;
        // Up to three steps on from the first spot, going round at the end: with two spots, three
        // steps lead to the second.
        for (int steps = random_below(VIEW_POINT_CHOICES); steps > 0; --steps) {
            GameEntity* next = G_Find(spot, &GameEntity::classname, classname);
            spot = next ? next : first;
        }
        return spot;
    }
    for (const char* stand_in : {"info_player_start", "info_player_deathmatch"}) {
        if (const GameEntity* spot = entities_of_class(stand_in).first())
            return spot;
    }
    return world();
}

void freeze_view(GameEntity* player)
{
    PlayerState& ps = player->client->ps;
    player->s.origin = level.intermission_pos;
    player->eye_height = 0;
    // The position is kept twice, unpacked for the entity and in eighths for the movement state,
    // and both must agree.
    ps.pmove.origin = pack_eighths(level.intermission_pos);
    ps.pmove.pm_type = PMTYPE_FROZEN;
    ps.viewangles = level.intermission_view;
    ps.gunindex = 0;
    ps.blend.back() = 0;
    ps.rdflags &= ~(VIEWFLAG_UNDERWATER | VIEWFLAG_INFRARED);
}

void end_timed_effects(GameEntity* player)
{
    ClientRecord* client = player->client;
    for (float* end : {&client->jetfuelend, &client->quadend, &client->invulend, &client->breatherend,
                       &client->enviroend, &client->gogglesend, &client->steroidsend, &client->cloakend,
                       &client->beansend, &client->grenadetimer, &player->burn_until})
        *end = 0;
    client->turretstate = TURRET_NONE;
    client->grenadeexploded = false;
}

void hide_body(GameEntity* player)
{
    player->s.modelindex = 0;
    player->s.modelindex2 = 0;
    player->s.modelindex3 = 0;
    player->s.effects = 0;
    player->s.sound = 0;
    player->solid = SOLIDITY_NONE;
}

} // namespace

void BeginIntermission(const GameEntity* exit)
{
    // A second exit during the pause must not replace the map or start the pause again.
    if (level.intermission_start != 0)
        return;

    const char* next_map = exit->map;
    if (deathmatch && ctf)
        CTFCalcScores();
    game.autosave = false;
    // The dead are respawned first, while intermission_start is still 0, and are then moved like
    // the others.
    for (GameEntity* player : active_players()) {
        if (player->health <= 0)
            respawn(player);
    }
    level.changemap = next_map;
    level.intermission_start = level.level_time;

    // Between the maps of one unit, only a deathmatch pauses.
    const bool leaves_unit = std::string_view(or_empty(next_map)).find('*') != std::string_view::npos;
    // A star in the name marks a new unit: "*town" pauses in any mode, while plain "town" leaves
    // at once unless this is a deathmatch, with nobody moved to a view point.
    level.exit_pending = !leaves_unit && !deathmatch;
    if (level.exit_pending)
        return;

    const GameEntity* view_point = choose_view_point();
    level.intermission_pos = view_point->s.origin;
    level.intermission_view = view_point->s.angles;
    for (GameEntity* player : active_players()) {
        if (leaves_unit && coop)
            take_all_keys(player->client);
        MoveClientToIntermission(player);
    }
}

void MoveClientToIntermission(GameEntity* player)
{
    PMenu_Close(player);
    freeze_view(player);
    end_timed_effects(player);
    hide_body(player);
    if (single_player())
        return;

    // Set after PMenu_Close, which clears this flag when it closes a menu.
    player->client->scoresopen = true;
    DeathmatchScoreboardMessage(player, nullptr);
    gi.unicast(player, true);
}
