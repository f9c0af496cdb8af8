/*
 * Writes the score list, the scanner picture and the help page as layout strings. Flags such as
 * scoresopen and helpopen in the client record say what is open, and the commands change them
 * before anything is written. DeathmatchScoreboardMessage picks the layout but only writes it; its
 * caller has to send it, as DeathmatchScoreboard does with gi.unicast.
 */
#include "game/player/scoreboard.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/player/ctf/display.h"
#include "game/player/menu.h"
#include "game/player/ranking.h"
#include "game/player/scanner.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_LAYOUT_LENGTH = 1024;
constexpr int FRAMES_PER_MINUTE = 60 * FRAMES_PER_SECOND;

constexpr int ENTRIES_PER_COLUMN = 6;
constexpr int MAX_ENTRIES = 2 * ENTRIES_PER_COLUMN;

// In pixels.
constexpr int ENTRY_WIDTH = 160;
constexpr int ENTRY_HEIGHT = 32;
constexpr int PORTRAIT_WIDTH = 32;
constexpr int TOP_EDGE = 32;

using Layout = TextBuilder<MAX_LAYOUT_LENGTH>;

// tag is the picture behind the entry, or null. False when the layout is full.
bool add_entry(Layout& layout, int place, const GameEntity* player, const char* tag)
{
    const ClientRecord* client = player->client;
    // Places fill the left column first: place 7 comes to x 160 and y 64, second in the right
    // column.
    const int x = place / ENTRIES_PER_COLUMN * ENTRY_WIDTH;
    const int y = TOP_EDGE + place % ENTRIES_PER_COLUMN * ENTRY_HEIGHT;
    const int minutes = (level.frame_number - client->resp.joinframe) / FRAMES_PER_MINUTE;

    gi.imageindex("i_fixme"); // the portrait of a skin that has none
    if (tag && !layout.append("xv %i yv %i picn %s ", x + PORTRAIT_WIDTH, y, tag))
        return false;
    return layout.append("client %i %i %i %i %i %i ", x, y, slot_of(player) - 1, client->resp.fragscore,
                         client->ping, minutes);
}

void write_scoreboard(const GameEntity* viewer, const GameEntity* killer)
{
    Ranking ranking;
    for (const GameEntity* player : active_players()) {
        if (!player->client->resp.isspectator)
            ranking.add(player, player->client->resp.fragscore);
    }

    Layout layout;
    for (int place = 0; place < std::min(ranking.size(), MAX_ENTRIES); ++place) {
        const GameEntity* player = ranking[place];
        // The viewer is asked for first, so its own tag wins; a null killer matches nobody.
        if (!add_entry(layout, place, player,
                       player == viewer   ? "tag1"
                       : player == killer ? "tag2"
                                          : nullptr))
            break;
    }
    write_layout(layout.c_str());
}

void DeathmatchScoreboard(GameEntity* player)
{
    // ClientObituary leaves the killer in enemy, so the list shown after a death marks who did it.
    DeathmatchScoreboardMessage(player, player->enemy);
    gi.unicast(player, true);
}

const char* skill_name()
{
    if (skill.value() == SKILL_EASY)
        return "easy";
    if (skill.value() == SKILL_MEDIUM)
        return "medium";
    // A value that equals none of the three, even a fraction between them, shows as "hard+".
    return skill.value() == SKILL_HARD ? "hard" : "hard+";
}

void HelpComputer(GameEntity* player)
{
    char layout[MAX_LAYOUT_LENGTH];
    // Each pair is what was done or found and what there is in all, in the order of the headings
    // above it.
    Com_sprintf(layout,
                "xv 32 yv 8 picn help "
                "xv 202 yv 12 string2 \"%s\" "
                "xv 0 yv 24 cstring2 \"%s\" "
                "xv 0 yv 54 cstring2 \"%s\" "
                "xv 0 yv 110 cstring2 \"%s\" "
                "xv 50 yv 164 string2 \" kills     goals    secrets\" "
                "xv 50 yv 172 string2 \"%3i/%3i     %i/%i       %i/%i\" ",
                skill_name(), level.display_name, game.help_text1, game.help_text2, level.monsters_killed,
                level.monsters_total, level.goals_found, level.goals_total, level.secrets_found,
                level.secrets_total);
    write_layout(layout);
    gi.unicast(player, true);
}

} // namespace

void DeathmatchScoreboardMessage(GameEntity* player, const GameEntity* killer)
{
    ClientRecord* client = player->client;
    // Done before the flags are read below, so that an open inventory gets an empty layout and not
    // the scanner.
    if (client->scoresopen || client->inventoryopen)
        put_scanner_away(client);

    // The text that ShowScanner returns is a temporary, which lasts until write_layout is done
    // with it. Each call counts as a drawing and may cost a cell.
    if (!client->scoresopen)
        write_layout(client->pers.scannerflags & SCANNERFLAG_ON ? ShowScanner(player).c_str() : "");
    else if (ctf)
        CTFScoreboardMessage();
    else
        write_scoreboard(player, killer);
}

void Cmd_Score_f(GameEntity* player)
{
    ClientRecord* client = player->client;
    client->inventoryopen = false;
    client->helpopen = false;
    PMenu_Close(player);
    if (single_player())
        return;

    // The flag flips first, as DeathmatchScoreboardMessage goes by it. On closing, nothing is sent
    // from here.
    client->scoresopen = !client->scoresopen;
    if (client->scoresopen)
        DeathmatchScoreboard(player);
}

void Cmd_Help_f(GameEntity* player)
{
    if (deathmatch) {
        Cmd_Score_f(player);
        return;
    }

    ClientRecord* client = player->client;
    client->inventoryopen = false;
    client->scoresopen = false;
    client->pers.scannerflags = 0;
    // An open page closes only while helpstamp matches help_changes; otherwise it stays open and
    // is drawn anew with the current texts.
    if (client->helpopen && client->pers.helpstamp == game.help_changes) {
        client->helpopen = false;
        return;
    }
    client->helpopen = true;
    client->pers.helpbeeps = 0;
    HelpComputer(player);
}
