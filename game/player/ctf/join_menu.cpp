/*
 * Builds the join menu and acts on its rows. CTFStartClient parks a player without a team and
 * opens the menu; each row then carries a handler, which joins a team, follows another player or
 * switches to another menu. The menu is built anew at each opening, so counts and closed teams are
 * as of that moment. The one piece of state kept between openings is whether the class rows have
 * been offered, which forget_team_menu_class_rows clears.
 */
#include "game/player/ctf/join_menu.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/player/classes/class_menus.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"
#include "game/player/menu.h"
#include "game/player/respawn.h"

namespace {

constexpr int SELECT_CLASS_ROW = 8;
constexpr int BIND_KEYS_ROW = 11;
constexpr int CREDITS_ROW = 12;
constexpr int FIRST_HINT_ROW = 14;

constexpr int FIRST_CREDIT_ROW = 3;
constexpr int MAIN_MENU_ROW = 17;

// The class rows, once offered, stay in the menu until the game ends, though classes are turned off.
bool class_rows_offered = false;

void join_team_of_row(GameEntity* player, const MenuEntry& row)
{
    // The number in the row is the team that CTFUpdateJoinMenu stored there.
    CTFJoinTeam(player, static_cast<Team>(row.arg));
}

void CTFCredits(GameEntity* player, const MenuEntry&)
{
    Menu menu = titled_menu("*Ashreign");
    // Five headings with a line under each take rows 3 to 12, which leaves the way back on row 17
    // clear.
    int row = FIRST_CREDIT_ROW;
    for (const char* heading :
         {"*Programming", "*Level Design", "*Art", "*Sound", "*Original CTF Art Design"}) {
        menu.set(row++, {heading, MENUALIGN_CENTRE});
        menu.set(row++, {"The Velkor team", MENUALIGN_CENTRE});
    }
    menu.set(MAIN_MENU_ROW, {.text = "Return to Main Menu", .select = CTFReturnToMain});
    switch_to_menu(player, menu);
}

Menu CTFUpdateJoinMenu(const GameEntity* player)
{
    Menu menu = common_join_rows(player, FIRST_HINT_ROW);
    for (const Side* side : SIDES) {
        // A closed team gets neither its join row nor its count, so it cannot be picked here.
        if (!is_open(side))
            continue;
        menu.set(side->join_row, {.text = side->join_text, .arg = side->team, .select = join_team_of_row});
        menu.set(side->join_row + 1, {va("  (%d players)", count_members(side))});
    }
    class_rows_offered = class_rows_offered || enableclass;
    if (class_rows_offered) {
        menu.set(SELECT_CLASS_ROW, {.text = "Select Class", .select = EnterClassMenu});
        menu.set(BIND_KEYS_ROW, {.text = "Bind Class Keys", .select = BindClassKeys});
    }
    menu.set(CREDITS_ROW, {.text = "CTF Credits", .select = CTFCredits});
    return menu;
}

const Side& suggested_side()
{
    const bool are_even = count_members(&RED_SIDE) == count_members(&BLUE_SIDE);
    return are_even && random_below(2) == 0 ? BLUE_SIDE : RED_SIDE;
}

} // namespace

void forget_team_menu_class_rows()
{
    class_rows_offered = false;
}

bool CTFStartClient(GameEntity* player)
{
    // With forced joining CTFAssignTeam picks the team, so there is nothing to ask.
    if (side_of(player) || dmflag(DMFLAG_FORCE_JOIN))
        return false;
    player->client->resp.teamnum = TEAM_NONE;
    park_player(player);
    CTFOpenJoinMenu(player);
    return true;
}

void CTFOpenJoinMenu(GameEntity* player)
{
    const int team_row = suggested_side().join_row;
    // For a player who is following someone the cursor starts on the chase camera row, so that
    // selecting at once ends the chase.
    PMenu_Open(player, CTFUpdateJoinMenu(player), player->client->chasedplayer ? CHASE_CAMERA_ROW : team_row);
}

void CTFChaseCam(GameEntity* player, const MenuEntry&)
{
    ClientRecord* client = player->client;
    // The row is a switch: a player who is already following someone stops.
    if (client->chasedplayer) {
        client->chasedplayer = nullptr;
        client->ps.pmove.pm_flags &= ~PMFLAG_NOPREDICT;
        PMenu_Close(player);
        return;
    }

    for (GameEntity* target : active_players()) {
        // The first other player with a solid body is taken, which passes over parked observers.
        // If there is none, the menu stays open and nothing changes.
        if (target != player && target->solid != SOLIDITY_NONE) {
            client->chasedplayer = target;
            PMenu_Close(player);
            client->chaserefresh = true;
            return;
        }
    }
}

void CTFReturnToMain(GameEntity* player, const MenuEntry&)
{
    PMenu_Close(player);
    CTFOpenJoinMenu(player);
}
