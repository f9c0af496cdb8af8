#include "game/player/classes/class_menus.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/text.h"
#include "game/items/projectiles/ice.h"
#include "game/items/table.h"
#include "game/items/weapons/switching.h"
#include "game/player/classes/class_table.h"
#include "game/player/connection.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/join_menu.h"
#include "game/player/ctf/techs.h"
#include "game/player/menu.h"
#include "game/player/respawn.h"
#include "game/player/roles.h"

#include <algorithm>
#include <cstdarg>
#include <tuple>

namespace {

using Select = void(GameEntity* player, const MenuEntry& row);

constexpr int CLASSES_PER_PAGE = 8;
constexpr int ITEMS_PER_PAGE = 9;

constexpr int FIRST_CLASS_ROW = 3;
constexpr int FIRST_ITEM_ROW = 4;
constexpr int PREVIOUS_PAGE_ROW = 13;
constexpr int NEXT_PAGE_ROW = 14;
constexpr int SIBLING_MENU_ROW = 16;
constexpr int MAIN_MENU_ROW = 17;

constexpr int KEYS_BOUND = 6; // ClientRespawn::keybindcount once the class's keys have been sent

Select ClassMenu, InfoClassMenu, EnterInfoClassMenu, ShowClassPage;

// The way back, and into the game.

void ClassReturnToMain(GameEntity* player)
{
    PMenu_Close(player);
    ClassOpenJoinMenu(player);
}

void ReturnToMain(GameEntity* player, const MenuEntry& row)
{
    if (ctf)
        CTFReturnToMain(player, row);
    else
        ClassReturnToMain(player);
}

void ClassJoinGame(GameEntity* player, const MenuEntry&)
{
    if (!admit_as_player(player))
        return;

    ClientRecord* client = player->client;
    PMenu_Close(player);
    // A save or a change of map has copied the observer's flags, and the spawn would bring them back.
    for (std::uint32_t* flags : {&player->flags, &client->pers.keptflags, &client->resp.coopkept.keptflags})
        *flags &= ~ENTFLAG_NOTARGET;
    player->svflags &= ~SVFLAG_NOCLIENT;
    client->resp.teamspawned = 0;
    client->resp.hasjoined = true;

    // Applied again for the class's skin.
    char userinfo[MAX_INFO_STRING];
    copy_text(userinfo, client->pers.userinfo);
    ClientUserinfoChanged(player, userinfo);

    PutClientInServer(player);
    show_arrival(player);

    if (const char* name = class_of(client).name; *name)
        gi.bprintf(PRINTLEVEL_HIGH, "%s joined the game as %s.\n", client->pers.playername, name);
    else
        gi.bprintf(PRINTLEVEL_HIGH, "%s joined the game.\n", client->pers.playername);
}

// The three pages about the class under the player's class cursor.

// A text that a page fills in, formatted into the room of a row; the console tells of one that is cut. It
// lasts until the next call, for the menu keeps a copy.
PRINTF_FORMAT(1) const char* page_text(const char* format, ...)
{
    static char text[Menu::MAX_TEXT_LENGTH + 1];
    std::va_list arguments;
    va_start(arguments, format);
    Com_vsprintf(text, format, arguments);
    va_end(arguments);
    return text;
}

const PlayerClassDef& shown_class(const GameEntity* player)
{
    return player_classes()[ParseClass(player->client->resp.classcursor)];
}

Menu information_page(Select* show_more)
{
    Menu page = titled_menu("*Class Information");
    page.set(NEXT_PAGE_ROW, {.text = "More...", .align = MENUALIGN_RIGHT, .select = show_more});
    page.set(SIBLING_MENU_ROW, {.text = "Return to Class Info", .select = InfoClassMenu});
    page.set(MAIN_MENU_ROW, {.text = "Return to Main Menu", .select = ReturnToMain});
    return page;
}

Select CheckShowClassPage;

// Lists the start inventory from the classinvpage-th item on, and leaves in classinvpage where the next
// page starts: -1 when there is none.
void ShowClassPage3(GameEntity* player)
{
    const PlayerClassDef& shown = shown_class(player);
    std::int32_t& first_listed = player->client->resp.classinvpage;

    Menu page = information_page(CheckShowClassPage);
    page.set(3, {"Initial Inventory:", MENUALIGN_CENTRE});
    int carried = 0;
    for (int index = 0; index < ITEM_COUNT; ++index) {
        if (shown.inventory[index] == 0)
            continue;
        if (const int line = carried++ - first_listed; line >= 0 && line < ITEMS_PER_PAGE) {
            const char* name = or_empty(item_def(static_cast<ItemId>(index))->display_name);
            page.set(FIRST_ITEM_ROW + line, {page_text("%-20s %3d", name, shown.inventory[index])});
        }
    }
    first_listed = carried - first_listed > ITEMS_PER_PAGE ? first_listed + ITEMS_PER_PAGE : -1;
    switch_to_menu(player, page, NEXT_PAGE_ROW);
}

void CheckShowClassPage(GameEntity* player, const MenuEntry& row)
{
    if (player->client->resp.classinvpage >= 0)
        ShowClassPage3(player);
    else
        ShowClassPage(player, row);
}

void EnterShowClassPage3(GameEntity* player, const MenuEntry& row)
{
    if (std::ranges::all_of(shown_class(player).inventory, [](int count) { return count == 0; })) {
        ShowClassPage(player, row);
        return;
    }
    player->client->resp.classinvpage = 0;
    ShowClassPage3(player);
}

void ShowClassPage2(GameEntity* player, const MenuEntry&)
{
    const PlayerClassDef& shown = shown_class(player);
    Menu page = information_page(EnterShowClassPage3);
    page.set(3, {page_text("Max Shells:   %d", shown.max_shells)});
    page.set(4, {page_text("Max Bullets:  %d", shown.max_bullets)});
    page.set(5, {page_text("Max Grenades: %d", shown.max_grenades)});
    page.set(6, {page_text("Max Rockets:  %d", shown.max_rockets)});
    page.set(7, {page_text("Max Slugs:    %d", shown.max_slugs)});
    page.set(8, {page_text("Max Cells:    %d", shown.max_cells)});
    page.set(10, {"Initial Weapon:"});
    page.set(11, {page_text(">%s<", or_empty(shown.initial_weapon->display_name)), MENUALIGN_CENTRE});
    switch_to_menu(player, page, NEXT_PAGE_ROW);
}

void ShowClassPage(GameEntity* player, const MenuEntry&)
{
    const PlayerClassDef& shown = shown_class(player);
    Menu page = information_page(ShowClassPage2);
    page.set(2, {page_text("Name: %s", shown.name)});
    if (imposes_skin(shown))
        page.set(3, {page_text("Skin: %s", shown.skin)});
    page.set(4, {page_text("Health:     %3d", shown.health)});
    page.set(5, {page_text("Max Health: %3d", shown.max_health)});
    page.set(6, {page_text("Speed:      %f", shown.speed)});
    page.set(7, {page_text("Power:      %f", shown.power)});
    page.set(8, {page_text("Resistance: %f", shown.resistance)});
    page.set(9, {page_text("Jump:       %f", shown.jump)});
    page.set(10, {page_text("Knockback:  %f", shown.knockback)});
    if (shown.keys[0] != '\0')
        page.set(11, {"This class has key bindings", MENUALIGN_CENTRE});
    switch_to_menu(player, page, NEXT_PAGE_ROW);
}

// The two lists of classes: one to choose from, and one to look them up in. The rows that name a class or
// turn a page carry the index of the class that they lead to.

struct ClassList {
    const char* title;
    Select* choose_class;
    Select* turn_page;
    MenuEntry sibling;
};

void open_class_list(GameEntity* player, const ClassList& list)
{
    const std::span<const PlayerClassDef> classes = player_classes();
    const int class_count = static_cast<int>(classes.size());
    // A cursor above the number of classes, left by a class file that has shrunk since, goes back to the
    // first class, and so does a negative one from a damaged save. A cursor at that number stays, on an
    // empty row, and the menu's cursor then goes to the first row that it can rest on.
    std::int32_t& cursor = player->client->resp.classcursor;
    if (cursor < 0 || cursor > class_count)
        cursor = 0;
    const int page = cursor / CLASSES_PER_PAGE * CLASSES_PER_PAGE;
    const int next_page = page + CLASSES_PER_PAGE;

    Menu menu = titled_menu(list.title);
    for (int index = page; index < std::min(next_page, class_count); ++index) {
        const char* name = *classes[index].name ? classes[index].name : "Unnamed";
        menu.set(FIRST_CLASS_ROW + index - page, {name, MENUALIGN_CENTRE, index, list.choose_class});
    }
    if (page > 0)
        menu.set(PREVIOUS_PAGE_ROW, {"Last...", MENUALIGN_CENTRE, page - CLASSES_PER_PAGE, list.turn_page});
    if (next_page < class_count)
        menu.set(NEXT_PAGE_ROW, {"Next...", MENUALIGN_CENTRE, next_page, list.turn_page});
    menu.set(SIBLING_MENU_ROW, list.sibling);
    menu.set(MAIN_MENU_ROW, {.text = "Return to Main Menu", .select = ReturnToMain});
    switch_to_menu(player, menu, FIRST_CLASS_ROW + cursor - page);
}

template <Select* SHOW>
void move_cursor_and(GameEntity* player, const MenuEntry& row)
{
    player->client->resp.classcursor = row.arg;
    SHOW(player, row);
}

constexpr Select* InfoClassSelect = move_cursor_and<ShowClassPage>;

// One who plays holds the class's first weapon at once. What a gun that was firing leaves goes with it: its
// hum stops, and the freeze gun's block is thrown, as at a release. A frozen body keeps its pose: only the
// hands change.
void hold_class_weapon(GameEntity* player)
{
    ClientRecord* client = player->client;
    const auto pose = std::tuple{player->s.frame, client->animpriority, client->animlast};
    client->weaponhum = 0;
    ThrowIce(player);
    client->newweapon = client->pers.weapon;
    ChangeWeapon(player);
    if (player->flags & ENTFLAG_FROZEN)
        std::tie(player->s.frame, client->animpriority, client->animlast) = pose;
}

void ClassSelect(GameEntity* player, const MenuEntry& row)
{
    ClientRecord* client = player->client;
    client->resp.classindex = row.arg;
    client->resp.keybindcount = 0;
    if (enableclass) {
        // The class's inventory replaces the player's, and what exists only once must not go with it.
        CTFDeadDropFlag(player);
        CTFDeadDropTech(player);
        ClassInitPersistant(client, row.arg);
        // An observer raises the weapon as it joins, and a corpse, which holds none, as it comes back.
        if (player->dead_state == DEADSTATE_ALIVE && !is_onlooker(player))
            hold_class_weapon(player);
        if (coop)
            client->resp.coopkept = client->pers;
    }
    ReturnToMain(player, row);
}

void ClassMenu(GameEntity* player, const MenuEntry&)
{
    open_class_list(player, {.title = "*Class Selection",
                             .choose_class = ClassSelect,
                             .turn_page = move_cursor_and<ClassMenu>,
                             .sibling = {.text = "View Class Info", .select = EnterInfoClassMenu}});
}

void InfoClassMenu(GameEntity* player, const MenuEntry&)
{
    open_class_list(player, {.title = "*Class Information",
                             .choose_class = InfoClassSelect,
                             .turn_page = move_cursor_and<InfoClassMenu>,
                             .sibling = {.text = "Return to Class Selection", .select = EnterClassMenu}});
}

void EnterInfoClassMenu(GameEntity* player, const MenuEntry& row)
{
    player->client->resp.classcursor = player->client->resp.classindex;
    InfoClassMenu(player, row);
}

} // namespace

void EnterClassMenu(GameEntity* player, const MenuEntry& row)
{
    player->client->resp.classcursor = player->client->resp.classindex;
    ClassMenu(player, row);
}

Menu common_join_rows(const GameEntity* player, int first_hint_row)
{
    const char* map_title = world()->message ? world()->message : level.current_map;
    const char* chase_text = player->client->chasedplayer ? "Leave Chase Camera" : "Chase Camera";

    Menu menu = titled_menu("*Ashreign");
    menu.set(2, {va("*%.30s", map_title), MENUALIGN_CENTRE});
    menu.set(CHASE_CAMERA_ROW, {.text = chase_text, .select = CTFChaseCam});
    int row = first_hint_row;
    for (const char* hint :
         {"Use [ and ] to move cursor", "ENTER to select", "ESC to Exit Menu", "(TAB to Return)"})
        menu.set(row++, {hint});
    return menu;
}

void ClassOpenJoinMenu(GameEntity* player)
{
    Menu menu = common_join_rows(player, 13);
    menu.set(4, {.text = "Select Class", .select = EnterClassMenu});
    menu.set(6, {.text = "Bind Class Keys", .select = BindClassKeys});
    menu.set(8, {.text = "Join Game", .select = ClassJoinGame});
    PMenu_Open(player, menu, player->client->chasedplayer ? CHASE_CAMERA_ROW : NO_CURSOR);
}

void BindClassKeys(GameEntity* player, const MenuEntry&)
{
    Cmd_BindKeys(player);
}

void Cmd_BindKeys(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (client->resp.keybindcount >= KEYS_BOUND) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "Keys has been already binded\n");
        return;
    }

    if (const char* keys = class_of(client).keys; *keys) {
        stuffcmd(player, keys);
    } else if (enableclass) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "Sorry, this class has no bindings defined\n");
        return;
    }
    client->resp.keybindcount = KEYS_BOUND;
}
