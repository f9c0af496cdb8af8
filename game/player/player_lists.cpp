/*
 * Builds two lists of players as text and prints each on the console of the player who asked. Both
 * fill a buffer of limited length row by row, stop at the first row that append refuses, and then
 * end with a note that there are more.
 */
#include "game/player/player_lists.h"

#include "game/core/entities.h"
#include "game/player/ranking.h"

namespace {

constexpr std::size_t MAX_SCORE_LIST_LENGTH = 1180;
constexpr std::size_t MAX_DETAIL_LIST_LENGTH = 1350;

} // namespace

void Cmd_Players_f(GameEntity* player)
{
    Ranking ranking;
    // Slots count from 1, as g_edicts[0] is the world. Each slot needs a client record, since it
    // is read to learn whether anybody is connected.
    for (int slot = 1; slot <= game.maxclients; ++slot) {
        const GameEntity* listed = &g_edicts[slot];
        if (listed->client->pers.isconnected)
            ranking.add(listed, listed->client->ps.stats[STAT_SCORE]);
    }

    TextBuilder<MAX_SCORE_LIST_LENGTH> list;
    bool all_fit = true;
    for (int place = 0; all_fit && place < ranking.size(); ++place) {
        const ClientRecord* client = ranking[place]->client;
        all_fit = list.append("%3i %s\n", client->ps.stats[STAT_SCORE], client->pers.playername);
    }
    // The count covers all who are connected, even those whose rows did not fit.
    gi.cprintf(player, PRINTLEVEL_HIGH, "%s%s\n%i players\n", list.c_str(), all_fit ? "" : "...\n",
               ranking.size());
}

void Cmd_PlayerList_f(GameEntity* player)
{
    TextBuilder<MAX_DETAIL_LIST_LENGTH> list;
    bool all_fit = true;
    for (const GameEntity* listed : active_players()) {
        const ClientRecord* client = listed->client;
        // 125 seconds in the game print as 02:05.
        const int seconds = (level.frame_number - client->resp.joinframe) / FRAMES_PER_SECOND;
        all_fit = list.append("%02d:%02d %4d %3d %s%s\n", seconds / 60, seconds % 60, client->ping,
                              client->resp.fragscore, client->pers.playername,
                              client->resp.isspectator ? " (spectator)" : "");
        if (!all_fit)
            break;
    }
    gi.cprintf(player, PRINTLEVEL_HIGH, "%s%s", list.c_str(), all_fit ? "" : "And more...\n");
}
