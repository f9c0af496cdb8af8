// The scoreboard of capture the flag: a column for each team, and the spectators below them.
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/player/ctf/display.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"
#include "game/player/ranking.h"

#include <algorithm>

namespace {

// Players are listed while the text stays below this length. The layout has room beyond it for the lines
// that say how many were left out.
constexpr std::size_t LIST_LIMIT = 1000;
// With less than this left under LIST_LIMIT the spectators are skipped altogether, heading
// included: at 949 characters they are still tried, at 950 not.
constexpr std::size_t ROOM_FOR_SPECTATORS = 50;
using Layout = TextBuilder<LIST_LIMIT + 100>;
using Row = TextBuilder<100>;

// Members beyond this place are not tried even if there is text to spare; add_count_left_out
// accounts for them.
constexpr int MAX_ROWS = 16;
constexpr int HIGHEST_PING = 999; // ms

// Pixels. Those along x count from the left edge of a column.
constexpr int FIRST_ROW_Y = 42;
constexpr int ROW_HEIGHT = 8;
constexpr int MARGIN_X = 8;
constexpr int TOTAL_X = 40;
constexpr int FLAG_X = 56;
constexpr int RED_CAPTURES_X = 98;
constexpr int BLUE_CAPTURES_X = 96;

// One team's part of the board while it is being written. last_row is the place of the last member
// whose row went in. It is also 0 for an empty team, which does no harm, as such a team has nobody
// to leave out.
struct Column {
    const Side* side;
    int captures_x;
    Ranking members;
    int last_row = 0;
};

// Row 0 is at 42, row 3 at 66.
int y_of(int row)
{
    return FIRST_ROW_Y + row * ROW_HEIGHT;
}

Row player_row(int x, int y, const GameEntity* player)
{
    Row row;
    // The layout wants the client's number, which counts from 0, while slots count from 1. A ping
    // above 999 would need a fourth digit.
    row.append("ctf %d %d %d %d %d ", x, y, slot_of(player) - 1, player->client->resp.fragscore,
               std::min(player->client->ping, HIGHEST_PING));
    return row;
}

// A row goes in whole or not at all, since half a command would spoil the layout for the client.
// At 980 characters a row of 19 fits and one of 20 is refused.
bool add_row(Layout& layout, const Row& row)
{
    return layout.size() + row.size() < LIST_LIMIT && layout.append("%s", row.c_str());
}

void add_head(Layout& layout, const Column& column)
{
    const Side* side = column.side;
    const int x = side->scoreboard_x;

    // The winner's picture comes from a status slot, where it blinks.
    if (level.intermission_start != 0 && CTF_GetWinner() == side->team)
        layout.append("if %d xv %d yv 8 pic %d endif", STAT_HELPPIC, x + MARGIN_X, STAT_HELPPIC);
    else
        layout.append("xv %d yv 8 picn %s", x + MARGIN_X, side->scoreboard_picture);
    // The text line is the team's score and its number of members, so 12 points among 3 players
    // read "12/3". The large number is not written out: the client draws it from the status slot
    // for captures.
    layout.append(" xv %d yv 28 string \"%4d/%-3d\" xv %d yv 12 num 2 %d ", x + TOTAL_X, total_score(side),
                  column.members.size(), x + column.captures_x, side->captures_slot);
}

void add_member(Layout& layout, Column& column, int place)
{
    const GameEntity* player = column.members[place];
    const Side* enemy = enemy_of(column.side);
    const int x = column.side->scoreboard_x;

    // The player and the flag beside them are one row of text, so neither can appear without the
    // other.
    Row row = player_row(x, y_of(place), player);
    if (carries_flag_of(player, enemy))
        row.append("xv %d yv %d picn %s ", x + FLAG_X, y_of(place), enemy->scoreboard_flag_picture);
    if (add_row(layout, row))
        column.last_row = place;
}

void add_spectators(Layout& layout, int heading_row)
{
    if (layout.size() + ROOM_FOR_SPECTATORS >= LIST_LIMIT)
        return;

    int count = 0;
    for (const GameEntity* player : active_players()) {
        // A dead player may lack a solid body too, so having no team is what tells a spectator
        // apart.
        if (player->solid != SOLIDITY_NONE || side_of(player))
            continue;
        if (count == 0)
            layout.append("xv 0 yv %d string2 \"Spectators\" ", y_of(heading_row));
        // Spectators fill both columns in turn: the first goes left, the second right on the same
        // row, the third left on the next.
        add_row(layout,
                player_row(SIDES[count % 2]->scoreboard_x, y_of(heading_row + 1 + count / 2), player));
        ++count;
    }
}

void add_count_left_out(Layout& layout, const Column& column)
{
    // Places count from 0. With 20 members and a last row of 11, 12 were shown, and "..and 8 more"
    // stands on row 12, just under the last of them.
    const int shown = column.last_row + 1;
    if (column.members.size() > shown)
        layout.append("xv %d yv %d string \"..and %d more\" ", column.side->scoreboard_x + MARGIN_X,
                      y_of(shown), column.members.size() - shown);
}

Ranking rank_members(const Side* side)
{
    Ranking members;
    for (const GameEntity* player : active_players()) {
        if (side_of(player) == side)
            members.add(player, player->client->resp.fragscore);
    }
    return members;
}

} // namespace

void CTFScoreboardMessage()
{
    Column columns[] = {{&RED_SIDE, RED_CAPTURES_X, rank_members(&RED_SIDE)},
                        {&BLUE_SIDE, BLUE_CAPTURES_X, rank_members(&BLUE_SIDE)}};
    Layout layout;
    for (const Column& column : columns)
        add_head(layout, column);

    // Row by row, so that the teams share what room there is.
    for (int place = 0; place < MAX_ROWS; ++place) {
        for (Column& column : columns) {
            if (place < column.members.size())
                add_member(layout, column, place);
        }
    }

    // Leaves one row free for the count of those left out. If the columns end at rows 4 and 6, row
    // 7 can hold that line and the heading goes on row 8.
    add_spectators(layout, std::max(columns[0].last_row, columns[1].last_row) + 2);
    // These lines come last because they may run past LIST_LIMIT, into the spare room of the
    // layout; written earlier, they would take space from the rows.
    for (const Column& column : columns)
        add_count_left_out(layout, column);
    write_layout(layout.c_str());
}
