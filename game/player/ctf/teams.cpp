/*
 * Keeps who is on which team and derives from it the skin, the starting spot, the scores and the
 * winner. The team lives in the client's resp.teamnum, and side_of turns it into the data of that
 * side. Joining and changing both record the team first and then start a new life, since that life
 * reads the team for its spot. The first life on a team starts at one of the team's own spots,
 * later ones at deathmatch spots. Captures and totals are kept in ctfgame, while member counts and
 * scores are worked out from the players when asked for.
 */
#include "game/player/ctf/teams.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/sides.h"
#include "game/player/death.h"
#include "game/player/respawn.h"
#include "game/player/roles.h"
#include "game/player/spawn_spots.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t MAX_SKIN_LENGTH = 63;

// Null for a name that is neither team's, which callers use as a plain "no such team".
const Side* side_named(const char* name)
{
    for (const Side* side : SIDES) {
        if (same_name(name, side->name))
            return side;
    }
    return nullptr;
}

// With its closing slash.
std::string_view model_directory(std::string_view skin)
{
    // The cut comes before the search, so a slash beyond the limit does not count.
    skin = skin.substr(0, MAX_SKIN_LENGTH);
    const std::size_t slash = skin.rfind('/');
    // "female/athena" gives "female/"; a skin without a slash gives "male/".
    return slash == skin.npos ? "male/" : skin.substr(0, slash + 1);
}

GameEntity* usual_spot(GameEntity* player)
{
    // Reads the mark and sets it in one step, so only the first life after enlist goes to a team
    // spot. The mark is spent even if no such spot is found.
    if (std::exchange(player->client->resp.teamspawned, 1))
        return SelectDeathmatchSpawnPoint();

    const Side* side = side_of(player);
    GameEntity* spot =
        side ? random_spot_away_from_players(side->spot_classname, Shunned::NEAREST_TWO) : nullptr;
    // An observer, or a team whose spots are missing from the map, gets a random deathmatch spot.
    // This may be null too, and then SelectCTFSpawnPoint looks further.
    return spot ? spot : SelectRandomDeathmatchSpawnPoint();
}

// For a small map, on which every deathmatch spot was turned into a team's spot or a flag.
GameEntity* spare_spot(const Side* side)
{
    // The team's own spots come first, then the enemy's.
    for (const Side* owner : {side, enemy_of(side)}) {
        if (GameEntity* spot = random_spot_away_from_players(owner->spot_classname, Shunned::NEAREST_TWO))
            return spot;
    }
    // Null here tells the caller to use the single-player start. Only a map without even that
    // falls back on the flag's base, which can be null as well.
    return entities_of_class(START_SPOT).first() ? nullptr : base_flag(side);
}

// The new life that follows brings the team's skin with it.
void enlist(GameEntity* player, Team team)
{
    player->client->resp.teamnum = team;
    player->client->resp.teamspawned = 0;
}

void enter_game(GameEntity* player)
{
    const ClientRecord* client = player->client;
    PutClientInServer(player);
    show_arrival(player);
    gi.bprintf(PRINTLEVEL_HIGH, "%s joined the %s team.\n", client->pers.playername,
               CTFTeamName(client->resp.teamnum));
}

void change_team(GameEntity* player, const Side* side)
{
    enlist(player, side->team);
    // An onlooker has no life to end, so they enter directly. Anyone else dies first and respawns
    // on the new side.
    if (is_onlooker(player)) {
        player->flags &= ~ENTFLAG_GODMODE;
        enter_game(player);
        return;
    }

    kill_self(player, 0);
    respawn(player);
    // Cleared after the death, so that nothing the death did to the score carries over to the new
    // team.
    player->client->resp.fragscore = 0;
    gi.bprintf(PRINTLEVEL_HIGH, "%s changed to the %s team.\n", player->client->pers.playername, side->name);
}

} // namespace

// The spots are found by their class name.
void SP_info_player_team1(GameEntity*) {}
void SP_info_player_team2(GameEntity*) {}

void CTFInit()
{
    ctfgame = {};
}

const char* CTFTeamName(Team team)
{
    const Side* side = side_of(team);
    return side ? side->name : "UKNOWN";
}

const Side* side_of(const GameEntity* ent)
{
    // The check comes first because only a player is sure to have a client to read.
    return is_player(ent) ? side_of(ent->client->resp.teamnum) : nullptr;
}

int count_members(const Side* side)
{
    int count = 0;
    for (const GameEntity* player : active_players())
        count += side_of(player) == side;
    return count;
}

int total_score(const Side* side)
{
    int total = 0;
    for (const GameEntity* player : active_players()) {
        if (side_of(player) == side)
            total += player->client->resp.fragscore;
    }
    return total;
}

bool is_open(const Side* side)
{
    // The setting names the one team that may be joined. With "red", the enemy of blue is the
    // named side, so blue is closed and red is open. A name that fits no team gives null, which is
    // no side's enemy, so both are open.
    return side_named(ctf_forcejoin.text()) != enemy_of(side);
}

void CTFAssignSkin(GameEntity* player, const char* skin)
{
    const int index = CONFIG_PLAYER_SKINS + slot_of(player) - 1;
    const char* name = player->client->pers.playername;
    const Side* side = side_of(player);
    if (!side) {
        gi.configstring(index, va("%s\\%s", name, skin));
        return;
    }
    const std::string_view model = model_directory(skin);
    // The player keeps their model but wears the team's skin: "female/athena" on the red team
    // becomes "female/ctf_r". The length is passed along because a string_view need not end in a
    // null character.
    gi.configstring(index, va("%s\\%.*s%s", name, static_cast<int>(model.size()), model.data(), side->skin));
}

void CTFAssignTeam(ClientRecord* client)
{
    client->resp.teamspawned = 0;
    // Cleared before any counting, so that an old team is not counted for this client.
    client->resp.teamnum = TEAM_NONE;
    if (!dmflag(DMFLAG_FORCE_JOIN))
        return;

    const bool red_has_more = count_members(&RED_SIDE) > count_members(&BLUE_SIDE);
    client->resp.teamnum = red_has_more || random_below(2) == 0 ? TEAM_BLUE : TEAM_RED;
}

GameEntity* SelectCTFSpawnPoint(GameEntity* player)
{
    if (GameEntity* spot = usual_spot(player))
        return spot;
    const Side* side = side_of(player);
    // An observer has no side, so the search starts with red's spots.
    return spare_spot(side ? side : &RED_SIDE);
}

void CTFJoinTeam(GameEntity* player, Team team)
{
    // A refused player keeps their present state, as nothing is recorded before this check.
    if (!admit_as_player(player))
        return;
    player->client->resp.hasjoined = true;
    enlist(player, team);
    enter_game(player);
}

void CTFTeam_f(GameEntity* player)
{
    if (!ctf)
        return;

    const char* name = gi.args();
    const Side* wanted = side_named(name);
    // The order matters: a bare command only asks, and admission is requested last, once the wish
    // is known to be valid, new and allowed.
    if (*name == '\0')
        gi.cprintf(player, PRINTLEVEL_HIGH, "You are on the %s team.\n",
                   CTFTeamName(player->client->resp.teamnum));
    else if (!wanted)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Unknown team %.200s.\n", name);
    else if (wanted == side_of(player))
        gi.cprintf(player, PRINTLEVEL_HIGH, "You are already on the %s team.\n", wanted->name);
    else if (!is_open(wanted))
        gi.cprintf(player, PRINTLEVEL_HIGH, "The %s team is closed.\n", wanted->name);
    else if (admit_as_player(player))
        change_team(player, wanted);
}

bool CTFCheckRules()
{
    const auto most = static_cast<float>(std::max(ctfgame.team1caps, ctfgame.team2caps));
    // A limit of zero means no limit. With captures of 3 and 5, a limit of 5 is reached and one of
    // 6 is not.
    if (!capturelimit || most < capturelimit.value())
        return false;
    gi.bprintf(PRINTLEVEL_HIGH, "Capturelimit hit.\n");
    return true;
}

// CTF_GetWinner reads these stored totals rather than the live scores, so they must be brought up
// to date before it is asked.
void CTFCalcScores()
{
    for (const Side* side : SIDES)
        ctfgame.*side->total = total_score(side);
}

Team CTF_GetWinner()
{
    const auto standing = [](const Side* side) {
        // Pairs compare by their first part and then by their second, so the total only breaks a
        // tie in captures: 3 captures with 0 points beat 2 with 90, and 2 with 30 beat 2 with 25.
        // If both are equal, neither side wins.
        return std::pair(ctfgame.*side->captures, ctfgame.*side->total);
    };
    for (const Side* side : SIDES) {
        if (standing(side) > standing(enemy_of(side)))
            return side->team;
    }
    return TEAM_NONE;
}
