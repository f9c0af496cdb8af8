// The hostile client. Its words come from tables, and its choices from a generator of its own, so that a
// seed replays the same client.
#include "tests/soak/seat.h"

#include "game/core/cvars.h"
#include "game/items/table.h"
#include "game/player/classes/class_table.h"
#include "game/records/client.h"
#include "game/records/entity.h"

namespace soak {
namespace {

// Every command that a client may send, and some that it may not.
constexpr const char* COMMANDS[] = {
    "players",   "say",      "say_team",   "score",    "help",     "use",       "drop",     "give",
    "god",       "notarget", "noclip",     "inven",    "invnext",  "invprev",   "invnextw", "invprevw",
    "invnextp",  "invprevp", "invuse",     "invdrop",  "weaplast", "weapprev",  "weapnext", "kill",
    "putaway",   "wave",     "playerlist", "chasecam", "cycle",    "team",      "id",       "myclass",
    "infoclass", "hud",      "bindkeys",   "grapple",  "hook",     "ungrapple", "unhook",   "cam_maxdistance",
    "kadrel",    "",         "nonsense",   "GIVE",     "%s%n",     "\x01\x7f",
};

// What a client may type after a command. The engine cuts each word to its buffer, so none is longer.
const std::string HUGE_WORD(1000, 'W');
const std::string HUGE_QUOTES(1000, '"');
const std::string WORDS[] = {
    "",
    "0",
    "1",
    "2",
    "-1",
    "7",
    "99",
    "255",
    "256",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "99999999999999999999",
    "1e99",
    "-1e99",
    "nan",
    "inf",
    "0x7fffffff",
    "red",
    "blue",
    "all",
    "health",
    "weapons",
    "ammo",
    "armor",
    "\"",
    "\"\"\"",
    "\" \"",
    "%s%n%s%n%s%n",
    "%d%x%p%c",
    "\x01\x02\x07\x1b[2J\x7f",
    "\n",
    "\r",
    "\\name\\x\\skin\\y",
    "{}{{",
    ";quit;",
    "$spot",
    "../../../../etc/passwd",
    "\xff\xfe\xc0\x80",
    HUGE_WORD,
    HUGE_QUOTES,
};

const std::string NAMES[] = {"Ash", "", "%s%n%s%n", "\x01\x1b[31m", HUGE_WORD, "\"", "Ash\\Ember", "  "};
const std::string SKINS[] = {
    "male/grunt", "female/athena", "cyborg/ps9000", "",          "/",
    "male/",      "/grunt",        "../../../x/y",  "%s%n/%s%n", HUGE_WORD + "/" + HUGE_WORD,
    "a/b/c/d"};
const std::string NUMBERS[] = {"", "0", "1", "2", "-5", "999", "90", "-1", "1e30", "nan", "%n", HUGE_WORD};
const std::string GENDERS[] = {"male", "female", "none", "", "%s", HUGE_WORD};

constexpr int CLASSES_ON_A_PAGE = 8; // of the class list, which turns its pages on rows of its own

} // namespace

Seat::Seat(host::Server& server, int number, std::uint32_t seed)
    : server_(&server), number_(number), seed_(seed)
{
    std::seed_seq seeds{seed, static_cast<std::uint32_t>(number), 0x50a4u};
    dice_.seed(seeds);
}

std::string Seat::word(bool is_gift)
{
    return !one_in(3) ? any(WORDS) : is_gift ? gift_name() : item_name();
}

// Each row of the item table by the name that players type, the empty rows too.
std::string Seat::item_name()
{
    const char* name = itemlist[below(static_cast<int>(itemlist.size()))].display_name;
    return name ? name : "";
}

// Cheats may hand out a second copy of what exists once, which the soak does not hold against the game.
std::string Seat::gift_name()
{
    const ItemDef& item = itemlist[below(static_cast<int>(itemlist.size()))];
    const ItemId id = index_of(&item);
    const bool is_unique =
        (item.item_flags & ITEMFLAG_TECH) || id == ITEMID_RED_FLAG || id == ITEMID_BLUE_FLAG;
    return item.display_name && !is_unique ? item.display_name : "Blaster";
}

std::string Seat::userinfo()
{
    const bool is_plain = one_in(2);
    std::string info = "\\name\\" + (is_plain ? "Ash" + std::to_string(number_) : any(NAMES));
    info += "\\skin\\" + (is_plain ? SKINS[below(3)] : any(SKINS));
    info += "\\hand\\" + any(NUMBERS) + "\\fov\\" + any(NUMBERS) + "\\gender\\" + any(GENDERS);
    if (one_in(4))
        info += "\\spectator\\" + any(NUMBERS);
    if (one_in(20))
        info += "\\\\\\\\";
    return info;
}

void Seat::join()
{
    const host::Admission admission = server_->connect(userinfo());
    if (!admission.slot) {
        frames_away_ = 10 + below(100);
        return;
    }
    server_->begin(admission.slot);
    player_.emplace(*server_, admission.slot, seed_ + static_cast<std::uint32_t>(number_));
}

void Seat::leave()
{
    server_->disconnect(player_->slot());
    player_.reset();
    frames_away_ = below(200);
}

// Fires, jumps and ducks where it looks, with any impulse. One time in three every field is what a hostile
// client may send: any time, any view and any speed.
void Seat::press_anything(int slot)
{
    const EntityHead& body = host::head_of(server_->entity(slot));
    const ClientHead& client = host::head_of(body.client);
    MoveCommand cmd{.msec = static_cast<std::uint8_t>(1 + below(50)),
                    .buttons = static_cast<std::uint8_t>(below(256)),
                    .angles = host::command_angles(client.ps.viewangles, client.ps.pmove),
                    .upmove = static_cast<std::int16_t>(below(801) - 400),
                    .impulse = static_cast<std::uint8_t>(below(256)),
                    .lightlevel = static_cast<std::uint8_t>(below(256))};
    if (one_in(3)) {
        const auto any_short = [this] { return static_cast<std::int16_t>(dice_()); };
        cmd.msec = static_cast<std::uint8_t>(below(256));
        cmd.angles = {any_short(), any_short(), any_short()};
        cmd.forwardmove = any_short();
        cmd.sidemove = any_short();
        cmd.upmove = any_short();
    }
    server_->think(slot, cmd);
}

// Any command with up to three words. One line in three uses or drops an item that exists, so that those two
// get past their checks.
void Seat::type_command()
{
    std::string line = any(COMMANDS);
    const bool is_gift = line == "give" || line == "GIVE";
    const int words = below(4);
    for (int count = 0; count < words; ++count) {
        const std::string next = word(is_gift);
        line += one_in(2) ? " \"" + next + '"' : ' ' + next;
    }
    if (one_in(3))
        line = (one_in(2) ? "use " : "drop ") + item_name();
    server_->command(player_->slot(), line);
}

// A player of a game with classes waits in the join menu until it picks a class and joins. The menu
// opens with no row chosen; "Select Class" is its first row and "Join Game" its third, and the class list
// opens on the class that the player has. A player who closed the menu opens it again first.
bool Seat::is_choosing_class() const
{
    const GameEntity* player = server_->entity(player_->slot());
    const ClientRecord* client = player->client;
    return enableclass && !ctf && client && player->movetype == MOVE_NOCLIP && !client->resp.hasjoined &&
           !client->resp.isspectator;
}

void Seat::choose_class_and_join()
{
    const ClientRecord* client = server_->entity(player_->slot())->client;
    if (!client->menuhandle) {
        server_->command(player_->slot(), "inven");
        return;
    }
    const int classes = std::min(static_cast<int>(player_classes().size()), CLASSES_ON_A_PAGE);
    const int steps = below(classes) - client->resp.classindex;
    std::vector<std::string> lines{"invnext", "invuse"};
    lines.insert(lines.end(), static_cast<std::size_t>(std::abs(steps)), steps > 0 ? "invnext" : "invprev");
    lines.insert(lines.end(), {"invuse", "invnext", "invnext", "invnext", "invuse"});
    for (const std::string& line : lines)
        server_->command(player_->slot(), line);
}

void Seat::play_frame()
{
    // A new game may refuse a client that the last one had.
    if (player_ && !server_->is_connected(player_->slot()))
        player_.reset();
    if (!player_) {
        if (frames_away_-- <= 0)
            join();
        return;
    }

    player_->play_frame();
    const int slot = player_->slot();
    if (is_choosing_class() && one_in(10))
        choose_class_and_join();
    if (one_in(5))
        press_anything(slot);
    if (one_in(4))
        type_command();
    if (one_in(150))
        server_->command(slot, one_in(2) ? "give all" : "give " + gift_name() + ' ' + any(WORDS));
    if (one_in(300))
        server_->change_userinfo(slot, userinfo());
    if (one_in(400))
        server_->change_userinfo(slot, "\\name\\Ash\\spectator\\" + std::to_string(below(2)));
    if (one_in(800))
        leave();
}

} // namespace soak
