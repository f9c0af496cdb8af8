#include "game/player/chat.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/player/teams.h"

#include <algorithm>

namespace {

constexpr int MAX_CHAT_LENGTH = 150; // the speaker's name included

// Lasts until the next call of va.
std::string_view spoken_words(ChatKind kind)
{
    if (kind == CHAT_WHOLE_LINE)
        return va("%s %s", gi.argv(0), gi.args());
    const std::string_view words = gi.args();
    return words.starts_with('"') ? words.substr(1, std::max<std::size_t>(words.size(), 2) - 2) : words;
}

// Notes the time of the message, or tells the player why it may not talk.
bool passes_flood_control(GameEntity* player)
{
    if (!flood_msgs)
        return true;

    ClientRecord* client = player->client;
    const float now = level.level_time;
    if (now < client->chatlockeduntil) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "You can't talk for %d more seconds\n",
                   truncated(client->chatlockeduntil - now));
        return false;
    }

    // The ring remembers no more messages than it has slots.
    const auto slots = static_cast<unsigned>(client->chattimes.size());
    const auto allowed = static_cast<unsigned>(std::clamp<int>(flood_msgs.whole(), 1, slots));
    const unsigned next = (static_cast<unsigned>(client->chathead) + 1) % slots;
    const float oldest = client->chattimes[(next + slots - allowed) % slots];
    if (oldest != 0 && now - oldest < flood_persecond.value()) {
        client->chatlockeduntil = now + flood_waitdelay.value();
        gi.cprintf(player, PRINTLEVEL_CHAT, "Flood protection:  You can't talk for %d seconds.\n",
                   flood_waitdelay.whole());
        return false;
    }
    client->chathead = static_cast<int>(next);
    client->chattimes[next] = now;
    return true;
}

} // namespace

void Cmd_Say_f(GameEntity* player, ChatKind kind)
{
    if ((gi.argc() < 2 && kind != CHAT_WHOLE_LINE) || !passes_flood_control(player))
        return;

    const bool team_only = kind == CHAT_TO_TEAM && teams_by_looks();
    TextBuilder<MAX_CHAT_LENGTH + 1> text;
    text.append(team_only ? "(%s): " : "%s: ", player->client->pers.playername);
    // A line break would let the words pass for a line of the game's own.
    char words[MAX_CHAT_LENGTH + 1];
    copy_text(words, spoken_words(kind).substr(0, MAX_CHAT_LENGTH - text.size()));
    blank_line_breaks(words);
    text.append("%s\n", words);

    if (dedicated)
        gi.cprintf(nullptr, PRINTLEVEL_CHAT, "%s", text.c_str());
    for (GameEntity* listener : active_players()) {
        if (!team_only || OnSameTeam(player, listener))
            gi.cprintf(listener, PRINTLEVEL_CHAT, "%s", text.c_str());
    }
}
