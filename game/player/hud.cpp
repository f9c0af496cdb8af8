/*
 * Fills the array of small numbers from which the client draws its status bar. G_SetStats writes a
 * player's own values; G_SetSpectatorStats then marks a spectator and puts its own layout in place
 * of the player's. G_CheckChaseStats hands a finished array on to those who watch that player.
 * Some slots serve two displays, so the order of the writes decides what is seen, and the team
 * scoreboard has the last word over the ammunition panel.
 */
#include "game/player/hud.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/armor.h"
#include "game/items/jetpack.h"
#include "game/items/table.h"
#include "game/player/ctf/display.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"
#include "game/player/ctf/techs.h"

#include <algorithm>

namespace {

// The bits of STAT_LAYOUTFLAGS.
constexpr int SHOW_LAYOUT = 1;
constexpr int SHOW_INVENTORY = 2;

// A tank of 600 is shown as 60.
constexpr int JET_FUEL_PER_DIGIT = 10;

struct AmmoRow {
    ItemId ammo;
    StatSlot count_slot;
    const char* marker;
};

constexpr AmmoRow AMMO_PANEL[] = {
    {ITEMID_SHELLS, STAT_SHELLS, "vorn1"},     {ITEMID_BULLETS, STAT_BULLETS, "vorn2"},
    {ITEMID_GRENADES, STAT_GRENADES, "vorn3"}, {ITEMID_ROCKETS, STAT_ROCKETS, "vorn4"},
    {ITEMID_SLUGS, STAT_SLUGS, "vorn5"},       {ITEMID_CELLS, STAT_CELLS, "vorn6"},
};

// Holds a pointer to a member instead of a value, so that one constant table serves every client.
struct Timer {
    float ClientRecord::*end_frame;
    const char* picture;
};

// The first one that runs is shown.
constexpr Timer POWERUP_TIMERS[] = {
    {&ClientRecord::quadend, "p_quad"},           {&ClientRecord::invulend, "p_invulnerability"},
    {&ClientRecord::cloakend, "p_cloak"},         {&ClientRecord::enviroend, "p_envirosuit"},
    {&ClientRecord::breatherend, "p_rebreather"}, {&ClientRecord::gogglesend, "p_goggles"},
    {&ClientRecord::steroidsend, "p_adrenaline"},
};

const char* icon_of(const ItemDef* item)
{
    return item ? item->icon_image : nullptr;
}

void set_panel_switches(const GameEntity* player)
{
    ClientRecord* client = player->client;
    // Whoever flies through walls gets the minimal display, whatever mode is chosen; the choice
    // itself is kept.
    const HudMode mode = player->movetype == MOVE_NOCLIP ? HUDMODE_MINIMAL : client->pers.hudmode;
    set_stat(client, STAT_COMPACTHUD, mode == HUDMODE_COMPACT);
    set_stat(client, STAT_AMMOPANEL, mode == HUDMODE_AMMOPANEL);
}

void set_ammo_panel(ClientRecord* client)
{
    // Both marks are cleared first, since the loop sets them only on a match. A weapon whose
    // ammunition has no row thus shows no mark.
    set_stat(client, STAT_AMMOMARK, 0);
    set_stat(client, STAT_AMMO2MARK, 0);
    for (const AmmoRow& row : AMMO_PANEL) {
        // If both slots name the same ammunition, only the first mark is set.
        if (row.ammo == client->ammoslot)
            set_stat_picture(client, STAT_AMMOMARK, row.marker);
        else if (row.ammo == client->ammo2slot)
            set_stat_picture(client, STAT_AMMO2MARK, row.marker);
        set_stat(client, row.count_slot, client->pers.inventory[row.ammo]);
    }
}

// Runs before set_armor, so that power armor without cells vanishes from the display in the same
// frame.
void switch_off_drained_power_armor(GameEntity* player)
{
    if (PowerArmorType(player) == POWERARMOR_NONE || player->client->pers.inventory[ITEMID_CELLS] > 0)
        return;
    player->flags &= ~(ENTFLAG_POWER_SHIELD | ENTFLAG_POWER_SCREEN);
    play_sound(player, CHANNEL_ITEM, "misc/power2.wav");
}

// Power armor and body armor take turns in one place.
void set_armor(const GameEntity* player)
{
    ClientRecord* client = player->client;
    const PowerArmorKind power = PowerArmorType(player);
    const ItemId worn = ArmorIndex(player);

    // With both kinds on, the blink phase changes the picture every 8 frames. With power armor
    // alone the phase does not matter and the picture stays.
    if (power != POWERARMOR_NONE && (worn == ITEMID_NONE || in_blink_phase())) {
        set_stat_picture(client, STAT_ARMORPIC,
                         power == POWERARMOR_SHIELD ? "i_powershield" : "i_powerscreen");
        // Power armor runs on cells, so their number stands for its strength.
        set_stat(client, STAT_ARMORVALUE, client->pers.inventory[ITEMID_CELLS]);
    } else if (worn != ITEMID_NONE) {
        set_stat_picture(client, STAT_ARMORPIC, icon_of(item_def(worn)));
        set_stat(client, STAT_ARMORVALUE, client->pers.inventory[worn]);
    } else {
        set_stat(client, STAT_ARMORPIC, 0);
        set_stat(client, STAT_ARMORVALUE, 0);
    }
}

void set_timer(const GameEntity* player)
{
    ClientRecord* client = player->client;
    const auto show = [client](const char* picture, int value) {
        set_stat_picture(client, STAT_TIMERPIC, picture);
        set_stat(client, STAT_TIMERVALUE, value);
    };

    // The jetpack goes before the powerups, and among these the order of the table decides: a
    // running quad hides an invulnerability.
    if (Jet_Active(player))
        return show("p_jetpack", client->pers.inventory[ITEMID_JETPACK] / JET_FUEL_PER_DIGIT);
    for (const Timer& timer : POWERUP_TIMERS) {
        // The rest is cut to whole seconds, so 2.9 seconds show as 2 and the last second as 0.
        if (const float end = client->*timer.end_frame; still_running(end))
            return show(timer.picture,
                        truncated((end - static_cast<float>(level.frame_number)) / FRAMES_PER_SECOND));
    }
    // Reached when nothing runs; without it the last picture would stay.
    show(nullptr, 0);
}

int layout_flags(bool layout, bool inventory)
{
    return (layout ? SHOW_LAYOUT : 0) | (inventory ? SHOW_INVENTORY : 0);
}

// What deathmatch players and all spectators see.
int match_layout_flags(const ClientRecord* client, bool scanning)
{
    // The dead see the layout without the inventory, even if they had it open.
    if (client->pers.kepthealth <= 0)
        return SHOW_LAYOUT;
    return layout_flags(level.intermission_start != 0 || client->scoresopen || scanning,
                        client->inventoryopen);
}

// Outside deathmatch the help screen opens the layout too, and death hides only the inventory.
int player_layout_flags(const ClientRecord* client)
{
    const bool scanning = client->pers.scannerflags != 0;
    if (deathmatch)
        return match_layout_flags(client, scanning);
    return layout_flags(client->scoresopen || client->helpopen || scanning,
                        client->inventoryopen && client->pers.kepthealth > 0);
}

// The blinking picture in the corner: news on the help computer, or the winning team.
const char* help_picture(const ClientRecord* client)
{
    if (!ctf)
        return client->pers.helpbeeps != 0 && in_blink_phase() ? "i_help" : nullptr;
    // In CTF the picture appears during the intermission only, in the half of the cycle opposite
    // to that of the help icon.
    if (level.intermission_start == 0 || in_blink_phase())
        return nullptr;
    const Side* winner = side_of(CTF_GetWinner());
    // Without a winning side there is no picture.
    return winner ? winner->scoreboard_picture : nullptr;
}

// The team scoreboard draws the captures from slots that the ammunition panel uses too.
void make_way_for_team_scoreboard(GameEntity* player)
{
    ClientRecord* client = player->client;
    // An open menu takes the place of the scoreboard, except in the intermission.
    const bool shows_scoreboard = level.intermission_start != 0 || (client->scoresopen && !client->menuopen);
    if (!ctf || !shows_scoreboard)
        return;
    // The panel has to be off before SetCTFStats fills the shared slots, or captures would be
    // drawn as ammunition.
    set_stat(client, STAT_AMMOPANEL, 0);
    SetCTFStats(player);
}

} // namespace

bool in_blink_phase()
{
    // Bit 3 of the frame number: false for frames 0 to 7, true for 8 to 15, and so on in turns.
    return level.frame_number & 8;
}

void set_stat(ClientRecord* client, StatSlot slot, int value)
{
    using Limits = std::numeric_limits<std::int16_t>;
    // The slots hold 16 bits. Without the clamp 40000 would wrap to -25536; with it 32767 is
    // shown.
    client->ps.stats[slot] = static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max()));
}

// A null picture is stored as 0, which clears the slot.
void set_stat_picture(ClientRecord* client, StatSlot slot, const char* picture)
{
    set_stat(client, slot, picture ? gi.imageindex(picture) : 0);
}

void G_SetStats(GameEntity* player)
{
    ClientRecord* client = player->client;
    const ClientPersistent& pers = client->pers;

    set_panel_switches(player);
    set_stat(client, STAT_HEALTHPIC, level.health_pic);
    set_stat(client, STAT_HEALTHVALUE, player->health);
    set_stat_picture(client, STAT_WEAPONPIC, icon_of(pers.weapon));
    // The name is only cleared here, for a player without a weapon; otherwise the slot is left as
    // it is.
    if (!pers.weapon)
        set_stat(client, STAT_WEAPONNAME, 0);
    if (pers.hudmode == HUDMODE_AMMOPANEL)
        set_ammo_panel(client);

    switch_off_drained_power_armor(player);
    set_armor(player);

    // The picture and name of a pickup stay untouched until their time is over.
    if (level.level_time > client->pickupshowuntil) {
        set_stat(client, STAT_PICKUPPIC, 0);
        set_stat(client, STAT_PICKUPNAME, 0);
    }
    set_timer(player);
    set_stat_picture(client, STAT_ITEMPIC, icon_of(GetItemByIndex(pers.selecteditem)));
    set_stat(client, STAT_ITEMINDEX, pers.selecteditem);

    set_stat(client, STAT_LAYOUTFLAGS, player_layout_flags(client));
    set_stat(client, STAT_SCORE, client->resp.fragscore);
    set_stat_picture(client, STAT_HELPPIC, help_picture(client));
    set_stat(client, STAT_SPECTATING, 0);
    SetTechStat(player);
    if (pers.hudmode == HUDMODE_COMPACT)
        SetCTFStats(player);
    // Must stay at the end: it overwrites the panel switch and slots that were filled above.
    make_way_for_team_scoreboard(player);
}

void G_SetSpectatorStats(GameEntity* player)
{
    ClientRecord* client = player->client;
    const GameEntity* chased = client->chasedplayer;
    // A watcher already has the stats of the chased player, and G_SetStats would replace them with
    // its own. Only the scoreboard is added, as the watcher may have opened it itself.
    if (chased)
        make_way_for_team_scoreboard(player);
    else
        G_SetStats(player);

    // Written after G_SetStats, which sets this slot to 0 and the layout to a player's.
    set_stat(client, STAT_SPECTATING, 1);
    set_stat(client, STAT_LAYOUTFLAGS, match_layout_flags(client, false));
    // The name is given as the index of a config string: slot 1 gives CONFIG_PLAYER_SKINS itself,
    // slot 3 the one two further on.
    set_stat(client, STAT_CHASENAME, exists(chased) ? CONFIG_PLAYER_SKINS + slot_of(chased) - 1 : 0);
}

void G_CheckChaseStats(GameEntity* player)
{
    for (GameEntity* spectator : active_players()) {
        if (spectator->client->chasedplayer != player)
            continue;
        // The whole array is copied, hit flash included, so the call below must follow to put back
        // what belongs to the spectator.
        spectator->client->ps.stats = player->client->ps.stats;
        G_SetSpectatorStats(spectator);
    }
}
