/*
 * Draws a radar around the player as a layout string and switches it on and off. Its state lives
 * in pers: scannerflags tells whether it is on and whether a redraw is due, scannermode what it
 * looks for, and scannerdrain how many drawings are already paid for. ShowScanner pays, takes the
 * scan function of the mode and passes the entities through it; a Blip that comes back is placed
 * on the disc by draw_blip.
 */
#include "game/player/scanner.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/placement.h"
#include "game/items/table.h"

#include <optional>

namespace {

constexpr int DRAWINGS_PER_CELL = 8;

constexpr float GRID_STEP = 32; // units; also the difference in height that changes a dot
// 24 steps of 32 units reach 768 units, which is what the 80 pixels of the disc stand for.
constexpr float RANGE = 24;     // grid steps

// In pixels.
constexpr float DISC_RADIUS = 80;
constexpr int CENTRE_X = 158;
constexpr float CENTRE_Y = 118;
constexpr int MARKER_OVERHANG = 2;
constexpr int HIGHER_DOT_LIFT = 5;

// The pictures for something level with the viewer, lower and higher.
struct Dot {
    const char* level;
    const char* lower;
    const char* higher;
};

constexpr Dot PLAIN_DOT{"a", "b", "c"};
constexpr Dot RED_DOT{"d", "e", "f"};
constexpr Dot BLUE_DOT{"g", "h", "i"};
constexpr Dot TECH_DOT{"j", "k", "l"};
constexpr Dot HEALTH_DOT{"m", "n", "o"};

constexpr const char* BLUE_FLAG_MARKER = "y";
constexpr const char* RED_FLAG_MARKER = "z";

struct Blip {
    Dot dot = PLAIN_DOT;
    const char* marker = nullptr;
};

Blip item_blip(const ItemDef* item)
{
    switch (index_of(item)) {
    case ITEMID_QUAD_DAMAGE:
        return {BLUE_DOT};
    case ITEMID_INVULNERABILITY:
        return {RED_DOT};
    case ITEMID_MEDIPAK:
    case ITEMID_HEALTH:
    case ITEMID_MEGA_HEALTH:
    case ITEMID_ADRENALINE:
        return {HEALTH_DOT};
    case ITEMID_RED_FLAG:
        return {RED_DOT, RED_FLAG_MARKER};
    case ITEMID_BLUE_FLAG:
        return {BLUE_DOT, BLUE_FLAG_MARKER};
    default:
        return {item->item_flags & ITEMFLAG_TECH ? TECH_DOT : PLAIN_DOT};
    }
}

// An empty optional draws nothing, while Blip{} is a plain dot. Invulnerability is asked first, so
// a player with both powers shows red.
std::optional<Blip> scan_for_life(const GameEntity* ent)
{
    if (ent->health <= 0)
        return {};
    if (const ClientRecord* client = ent->client)
        return Blip{still_running(client->invulend)  ? RED_DOT
                    : still_running(client->quadend) ? BLUE_DOT
                                                     : PLAIN_DOT};
    if (is_monster(ent) && ent->movetype == MOVE_STEP)
        return Blip{};
    return {};
}

std::optional<Blip> scan_for_items(const GameEntity* ent)
{
    // Having an item is not enough: the touch function must also be the one for picking it up.
    if (ent->item && ent->touch == Touch_Item)
        return item_blip(ent->item);
    return {};
}

Blip team_blip(const ClientRecord* client)
{
    const auto& inventory = client->pers.inventory;
    // The marker is the other team's flag in the player's inventory, so it shows who is carrying
    // it off.
    if (client->resp.teamnum == TEAM_RED)
        return {RED_DOT, inventory[ITEMID_BLUE_FLAG] ? BLUE_FLAG_MARKER : nullptr};
    if (client->resp.teamnum == TEAM_BLUE)
        return {BLUE_DOT, inventory[ITEMID_RED_FLAG] ? RED_FLAG_MARKER : nullptr};
    return {};
}

std::optional<Blip> scan_for_teams(const GameEntity* ent)
{
    if (is_player(ent) && ent->health > 0)
        return team_blip(ent->client);
    if (!ent->item || is_creature(ent))
        return {};
    const ItemId id = index_of(ent->item);
    if (id == ITEMID_RED_FLAG || id == ITEMID_BLUE_FLAG || (ent->item->item_flags & ITEMFLAG_TECH))
        return item_blip(ent->item);
    return {};
}

struct Mode {
    const char* name;
    std::optional<Blip> (*scan)(const GameEntity* ent);
};

Mode mode_of(ScannerMode mode)
{
    if (mode == SCANNERMODE_ITEMS)
        return {"Items", scan_for_items};
    return mode == SCANNERMODE_CTF ? Mode{"Ctf", scan_for_teams} : Mode{"Life", scan_for_life};
}

void draw_picture(ScannerLayout& layout, int x, int y, const char* picture)
{
    layout.append("xv %i yv %i picn %s ", x, y, picture);
}

// What lies ahead of the viewer is drawn above the centre.
void draw_blip(ScannerLayout& layout, const GameEntity* viewer, Vec3 position, const Blip& blip)
{
    // Points from the target to the viewer, so a positive z means that the target lies lower. With
    // the viewer at the origin and yaw 0, a target at (320, 0, 64) gives (-320, 0, -64).
    const Vec3 offset = viewer->s.origin - position;
    // Height is left out, so the range is measured on the flat. VectorNormalize brings direction
    // to length 1 and returns the old length: 320 units are 10 steps.
    Vec3 direction{offset.x, offset.y, 0};
    const float distance = VectorNormalize(direction) / GRID_STEP;
    if (distance > RANGE)
        return;

    // Turning by the yaw around the downward axis brings the viewer's heading to the top. The 10
    // steps become 33.3 pixels, so the dot goes to x 158 and y 84.
    const Vec3 turned = RotatePointAroundVector({0, 0, -1}, direction, viewer->s.angles[YAW]) *
                        (distance * DISC_RADIUS / RANGE);
    // Across, the fraction goes before the centre is added, and so toward the centre on either side.
    const int x = truncated(turned.y) + CENTRE_X;
    const int y = truncated(turned.x + CENTRE_Y);
    // Written first, so that the dot comes to lie on top.
    if (blip.marker)
        draw_picture(layout, x - MARKER_OVERHANG, y - MARKER_OVERHANG, blip.marker);

    // Cut off toward zero, so less than 32 units either way counts as level. The example gives -2,
    // and the picture for higher is drawn 5 pixels up, at y 79.
    const int steps_down = truncated(offset.z / GRID_STEP);
    if (steps_down < 0)
        draw_picture(layout, x, y - HIGHER_DOT_LIFT, blip.dot.higher);
    else
        draw_picture(layout, x, y, steps_down > 0 ? blip.dot.lower : blip.dot.level);
}

// False when the last cell has been used up.
bool pay_for_drawing(ClientPersistent& pers)
{
    // The drawing that takes a cell counts as the first of its 8, and the ninth takes the next
    // cell.
    if (pers.scannerdrain <= 0) {
        if (pers.inventory[ITEMID_CELLS] <= 0)
            return false;
        --pers.inventory[ITEMID_CELLS];
        pers.scannerdrain = DRAWINGS_PER_CELL;
    }
    --pers.scannerdrain;
    return true;
}

// False when the last mode of this kind of game is on.
bool step_mode(ClientPersistent& pers)
{
    // The steps are life, items and, in CTF only, flags. The mode is left alone when there is no
    // next one.
    if (pers.scannermode == SCANNERMODE_LIFE)
        pers.scannermode = SCANNERMODE_ITEMS;
    else if (pers.scannermode == SCANNERMODE_ITEMS && ctf)
        pers.scannermode = SCANNERMODE_CTF;
    else
        return false;
    return true;
}

} // namespace

void Toggle_Scanner(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (!client || player->health < 1 || player->movetype == MOVE_NOCLIP)
        return;

    ClientPersistent& pers = client->pers;
    // Zero means off with no redraw due. Starting from there needs a cell, and with scannerdrain
    // at 0 the first drawing takes one.
    if (pers.scannerflags == 0) {
        if (pers.inventory[ITEMID_CELLS] <= 0) {
            gi.cprintf(player, PRINTLEVEL_HIGH, "No cells for Scanner.\n");
            return;
        }
        pers.scannerdrain = 0;
    }

    if (!(pers.scannerflags & SCANNERFLAG_ON)) {
        // An open score list would be drawn in place of the scanner, so it is closed along with
        // the other displays.
        client->scoresopen = false;
        client->helpopen = false;
        client->inventoryopen = false;
    } else if (step_mode(pers)) {
        // Still on, now in the next mode. When no mode is left, control falls through, and the
        // flip that switches the scanner on switches it off.
        return;
    }
    pers.scannerflags = (pers.scannerflags ^ SCANNERFLAG_ON) | SCANNERFLAG_REDRAW;
    pers.scannermode = SCANNERMODE_LIFE;
    play_sound(player, CHANNEL_AUTO, "misc/comp_up.wav", ATTENUATION_STATIC);
}

ScannerLayout ShowScanner(GameEntity* player)
{
    ScannerLayout layout;
    if (!pay_for_drawing(player->client->pers)) {
        ClearScanner(player->client);
        return layout;
    }

    const Mode mode = mode_of(player->client->pers.scannermode);
    layout.append("xv 80 yv 40 picn s xv 122 yv 30 string2 TYPE: xv 160 string %s ", mode.name);
    for (const GameEntity* ent : all_entities()) {
        // This also keeps out the players whom park_player has set aside.
        if (ent == player || ent->movetype == MOVE_NOCLIP || ent->solid == SOLIDITY_NONE)
            continue;
        if (const std::optional<Blip> blip = mode.scan(ent))
            draw_blip(layout, player, ent->s.origin, *blip);
    }
    return layout;
}

void put_scanner_away(ClientRecord* client)
{
    // Zero stays zero, so a scanner that was off asks for no redraw.
    if (client->pers.scannerflags != 0)
        client->pers.scannerflags = SCANNERFLAG_REDRAW;
}

void ClearScanner(ClientRecord* client)
{
    client->pers.scannerflags = 0;
    client->pers.scannermode = SCANNERMODE_LIFE;
}
