/*
 * Turns the text of a class file into PlayerClassDef rows. read_class_file looks for opening lines
 * and hands the open LineReader to read_class, which starts from default_class and gives each key
 * and value to set_key until the closing line. Both take lines from the same reader, so its
 * position in the file is the state they share. set_key finds the field through the key tables,
 * and the read_ and set_ helpers turn the value into what the field holds. A key that is absent or
 * unknown leaves the default in place.
 */
#include "game/player/classes/class_file.h"

#include "game/core/text.h"
#include "game/items/armor.h"
#include "game/items/table.h"
#include "game/records/globals.h"

#include <cstdio>

namespace {

constexpr std::size_t MAX_PATH_LENGTH = 4095;
constexpr std::size_t MAX_LINE_LENGTH = 127;

// A number that is negative or above its limit becomes the plain value.
constexpr float PLAIN_FACTOR = 1;
constexpr float MAX_FACTOR = 10;
// Only the factor on damage taken may go this high; the others stop at MAX_FACTOR.
constexpr float MAX_TAKEN_FACTOR = 100;
constexpr int PLAIN_AMOUNT = 100;
constexpr int MAX_AMOUNT = 999;

// Ties a key to the field it sets through a pointer to member, so one branch of set_key serves a
// whole table. A further key of the same kind needs only a row.
template <typename Field>
struct ClassKey {
    const char* name;
    Field PlayerClassDef::*field;
};

// default_class walks this table too, so each factor listed here starts at PLAIN_FACTOR.
constexpr ClassKey<float> FACTOR_KEYS[] = {
    {"speed", &PlayerClassDef::speed},           {"power", &PlayerClassDef::power},
    {"resistance", &PlayerClassDef::resistance}, {"jump", &PlayerClassDef::jump},
    {"knockback", &PlayerClassDef::knockback},
};

constexpr ClassKey<std::int32_t> AMOUNT_KEYS[] = {
    {"health", &PlayerClassDef::health},           {"max_health", &PlayerClassDef::max_health},
    {"max_shells", &PlayerClassDef::max_shells},   {"max_bullets", &PlayerClassDef::max_bullets},
    {"max_rockets", &PlayerClassDef::max_rockets}, {"max_grenades", &PlayerClassDef::max_grenades},
    {"max_slugs", &PlayerClassDef::max_slugs},     {"max_cells", &PlayerClassDef::max_cells},
};

constexpr ClassKey<ArmorInfo> ARMOR_KEYS[] = {
    {"jacketarmor", &PlayerClassDef::jacketarmor},
    {"combatarmor", &PlayerClassDef::combatarmor},
    {"bodyarmor", &PlayerClassDef::bodyarmor},
};

// The number is the index into the dealtfactor and takenfactor of a class.
struct MeansOfDeathEntry {
    const char* name;
    MeansOfDeath number;
};

// No class can soften a telefrag or the kill command, so those two have no row.
constexpr MeansOfDeathEntry MODTable[] = {
    {"mod_unknown", mod_unknown},
    {"mod_blaster", mod_blaster},
    {"mod_shotgun", mod_shotgun},
    {"mod_sshotgun", mod_sshotgun},
    {"mod_machinegun", mod_machinegun},
    {"mod_chaingun", mod_chaingun},
    {"mod_grenade", mod_grenade},
    {"mod_g_splash", mod_g_splash},
    {"mod_rocket", mod_rocket},
    {"mod_r_splash", mod_r_splash},
    {"mod_hyperblaster", mod_hyperblaster},
    {"mod_railgun", mod_railgun},
    {"mod_bfg_laser", mod_bfg_laser},
    {"mod_bfg_blast", mod_bfg_blast},
    {"mod_bfg_effect", mod_bfg_effect},
    {"mod_handgrenade", mod_handgrenade},
    {"mod_hg_splash", mod_hg_splash},
    {"mod_water", mod_water},
    {"mod_slime", mod_slime},
    {"mod_lava", mod_lava},
    {"mod_crush", mod_crush},
    {"mod_falling", mod_falling},
    {"mod_held_grenade", mod_held_grenade},
    {"mod_explosive", mod_explosive},
    {"mod_barrel", mod_barrel},
    {"mod_bomb", mod_bomb},
    {"mod_exit", mod_exit},
    {"mod_splash", mod_splash},
    {"mod_target_laser", mod_target_laser},
    {"mod_trigger_hurt", mod_trigger_hurt},
    {"mod_hit", mod_hit},
    {"mod_target_blaster", mod_target_blaster},
    {"mod_freeze", mod_freeze},
    {"mod_pistol", mod_pistol},
    {"mod_flaregun", mod_flaregun},
    {"mod_airfist", mod_airfist},
    {"mod_doubleimpact", mod_doubleimpact},
    {"mod_explosivemachinegun", mod_explosivemachinegun},
    {"mod_pulserifle", mod_pulserifle},
    {"mod_firethrower", mod_firethrower},
    {"mod_streetsweeper", mod_streetsweeper},
    {"mod_clustergrenades", mod_clustergrenades},
    {"mod_railgrenades", mod_railgrenades},
    {"mod_proxgrenades", mod_proxgrenades},
    {"mod_napalmgrenades", mod_napalmgrenades},
    {"mod_stickinggrenades", mod_stickinggrenades},
    {"mod_bfgrenades", mod_bfgrenades},
    {"mod_napalmrockets", mod_napalmrockets},
    {"mod_guidedrockets", mod_guidedrockets},
    {"mod_plasma", mod_plasma},
    {"mod_disruptor", mod_disruptor},
    {"mod_antimatter", mod_antimatter},
    {"mod_positron", mod_positron},
    {"mod_tripbomb", mod_tripbomb},
    {"mod_lasertripbomb", mod_lasertripbomb},
    {"mod_grapple", mod_grapple},
    {"mod_fire", mod_fire},
    {"mod_fire_splash", mod_fire_splash},
    {"mod_on_fire", mod_on_fire},
    {"mod_fireball", mod_fireball},
    {"mod_nail", mod_nail},
    {"mod_supernail", mod_supernail},
    {"mod_vacuum", mod_vacuum},
    {"mod_vortex", mod_vortex},
    {"mod_drainer", mod_drainer},
    {"mod_bucky", mod_bucky},
    {"mod_lightning", mod_lightning},
    {"mod_discharge", mod_discharge},
    {"mod_perforator", mod_perforator},
    {"mod_perforator_splash", mod_perforator_splash},
    {"mod_nuke", mod_nuke},
    {"mod_sentryexplode", mod_sentryexplode},
    {"mod_sentrybullet", mod_sentrybullet},
};
// The 2 stands for the means of death left out above. A new means without a row stops the build
// here instead of being passed over when a class file names it.
static_assert(std::size(MODTable) == MEANS_OF_DEATH_COUNT - 2);

// A text file in the game's folder. One that cannot be opened has no lines.
class LineReader {
public:
    // The name is a view that need not end in a null, hence the precision in "%.*s". When
    // Com_sprintf fails, nothing is opened and file stays null, as with a missing file. Binary
    // mode leaves carriage returns to next_letter on every platform.
    explicit LineReader(std::string_view name)
    {
        const char* base = gi.cvar("basedir", ".", CVARFLAG_SERVERINFO)->string;
        const char* folder = gi.cvar("gamedir", "baseq2", CVARFLAG_SERVERINFO)->string;
        char path[MAX_PATH_LENGTH + 1];
        if (Com_sprintf(path, "%s/%s/%.*s", base, folder, static_cast<int>(name.size()), name.data()))
            file = std::fopen(path, "rb");
    }

    ~LineReader()
    {
        if (file)
            std::fclose(file);
    }

    // A copy would close the same file a second time.
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool is_open() const { return file; }

    // With its line feed, until the next call; a long line comes in pieces. Null at the end of the file.
    const char* next_line()
    {
        std::size_t length = 0;
        while (file && length < MAX_LINE_LENGTH) {
            const int letter = next_letter();
            if (letter == EOF)
                break;
            line[length++] = static_cast<char>(letter);
            if (letter == '\n')
                break;
        }
        line[length] = '\0';
        return length > 0 ? line : nullptr;
    }

private:
    // Drops a carriage return that stands before a line feed.
    int next_letter()
    {
        const int letter = std::fgetc(file);
        if (letter != '\r')
            return letter;
        // Looks one letter ahead. If that is no line feed it is put back, so "\r\r\n" gives "\r"
        // and then "\n". At the end of the file, putting back EOF does nothing and the lone
        // carriage return is still delivered.
        const int following = std::fgetc(file);
        if (following == '\n')
            return following;
        std::ungetc(following, file);
        return letter;
    }

    std::FILE* file = nullptr;
    char line[MAX_LINE_LENGTH + 1] = "";
};

template <typename Row, std::size_t COUNT>
const Row* find_row(const Row (&rows)[COUNT], std::string_view name)
{
    // The first match wins. Null for an unknown name lets set_key go on to its next table.
    for (const Row& row : rows) {
        if (same_name(row.name, name))
            return &row;
    }
    return nullptr;
}

// With the usual limit, "10" stays 10 while "10.5" and "-1" become 1; zero is allowed.
float read_factor(std::string_view value, float limit = MAX_FACTOR)
{
    const float factor = parse_float(value);
    return factor < 0 || factor > limit ? PLAIN_FACTOR : factor;
}

// What is out of range becomes 100 whatever the field's own default is: "max_rockets 1000" gives
// 100, not the 50 of default_class. Both 0 and 999 are kept.
int read_amount(std::string_view value)
{
    const int amount = parse_int(value);
    return amount < 0 || amount > MAX_AMOUNT ? PLAIN_AMOUNT : amount;
}

// A value such as "N0.5": a letter that says what is set, then the number.
struct LetteredValue {
    // Stays null for an empty or blank value, which then matches no letter and changes nothing.
    char letter = '\0';
    // Points into the reader's line and must be used before the next line is read.
    std::string_view number;
};

LetteredValue split_letter(std::string_view value)
{
    const std::size_t start = value.find_first_not_of(' ');
    if (start == value.npos)
        return {};
    // The letter is raised to upper case, so " n0.5" gives 'N' and "0.5".
    return {upper_case(value[start]), value.substr(start + 1)};
}

// One line sets one figure, so a class needs a line for each that it changes: "jacketarmor N0.5"
// and then "jacketarmor B25" set both, and the other two keep their basic values.
void set_armor_value(ArmorInfo& armor, LetteredValue value)
{
    if (value.letter == 'B')
        armor.pickup_count = parse_int(value.number);
    else if (value.letter == 'M')
        armor.limit_count = parse_int(value.number);
    else if (value.letter == 'N')
        armor.normal_absorb = parse_float(value.number);
    else if (value.letter == 'E')
        armor.energy_absorb = parse_float(value.number);
}

// 'I' is for damage the class deals and 'R' for damage it takes. The limits differ: "I12" is above
// 10 and becomes 1, while "R12" is kept.
void set_damage_factor(PlayerClassDef& player_class, MeansOfDeath means, LetteredValue value)
{
    if (value.letter == 'I')
        player_class.dealtfactor[means] = read_factor(value.number);
    else if (value.letter == 'R')
        player_class.takenfactor[means] = read_factor(value.number, MAX_TAKEN_FACTOR);
}

// A file that is too long is cut at the end of a line: clients must not run half a command.
void read_key_file(PlayerClassDef& player_class, std::string_view name)
{
    // A second reader with a line of its own, so the name, which is a view into the class file's
    // line, stays valid. If the file cannot be opened, the keys remain as they were.
    LineReader file(name);
    if (!file.is_open())
        return;

    // One less than the field, which leaves room for the closing null.
    TextBuilder<sizeof player_class.keys - 1> text;
    std::size_t whole_lines_end = 0;
    while (const char* line = file.next_line()) {
        if (!text.append("%s", line)) {
            // Cuts back to the last line that fitted whole. If lines end at 40 and 90 and the
            // third does not fit, the first 90 letters are kept; if the first line is already too
            // long, the keys end up empty.
            copy_text(player_class.keys, {text.c_str(), whole_lines_end});
            return;
        }
        // A long line arrives in pieces, and only the piece with the line feed completes it.
        // Counting the others would let the cut fall within a command.
        if (std::string_view(line).ends_with('\n'))
            whole_lines_end = text.size();
    }
    copy_text(player_class.keys, text.c_str());
}

void set_initial_weapon(PlayerClassDef& player_class, std::string_view classname)
{
    // An unknown classname keeps the weapon set before, so the field does not become null here;
    // ClassInitPersistant takes its index without a check.
    if (const ItemDef* item = FindItemByClassname(classname))
        player_class.initial_weapon = item;
}

// The order decides which meaning a key has: the fixed keys come before item classnames, and those
// before means of death. A key found nowhere falls through without effect.
void set_key(PlayerClassDef& player_class, std::string_view key, std::string_view value)
{
    if (same_name("name", key))
        copy_text(player_class.name, value);
    else if (same_name("skin", key))
        copy_text(player_class.skin, value);
    else if (same_name("keys", key))
        read_key_file(player_class, value);
    else if (const auto* factor = find_row(FACTOR_KEYS, key))
        player_class.*factor->field = read_factor(value);
    else if (const auto* amount = find_row(AMOUNT_KEYS, key))
        player_class.*amount->field = read_amount(value);
    else if (const auto* armor = find_row(ARMOR_KEYS, key))
        set_armor_value(player_class.*armor->field, split_letter(value));
    else if (same_name("initial_weapon", key))
        set_initial_weapon(player_class, value);
    else if (const ItemDef* item = FindItemByClassname(key))
        player_class.inventory[index_of(item)] = parse_int(value);
    else if (const auto* means = find_row(MODTable, key))
        set_damage_factor(player_class, means->number, split_letter(value));
}

// Reads up to the closing line or the end of the file.
PlayerClassDef read_class(LineReader& file)
{
    PlayerClassDef player_class = default_class();
    while (const char* text = file.next_line()) {
        std::string_view line = text;
        // The brace counts only as the first letter of the line; an indented one does not close
        // the class.
        if (line.starts_with('}'))
            break;
        line = line.substr(0, line.find('\n'));
        // Only the first blank separates, so "name Heavy Gunner" gives the value "Heavy Gunner". A
        // line that starts with a slash is a remark, and one without a blank has no value; both
        // are skipped.
        if (const std::size_t blank = line.find(' '); blank != line.npos && !line.starts_with('/'))
            set_key(player_class, line.substr(0, blank), line.substr(blank + 1));
    }
    return player_class;
}

} // namespace

PlayerClassDef default_class()
{
    // The braces zero the whole record, so name, skin and keys are empty and the inventory holds
    // nothing until a key says otherwise.
    PlayerClassDef plain{};
    for (const auto& key : FACTOR_KEYS)
        plain.*key.field = PLAIN_FACTOR;
    plain.max_health = 100;
    plain.health = 100;
    plain.max_bullets = 200;
    plain.max_shells = 100;
    plain.max_rockets = 50;
    plain.max_grenades = 50;
    plain.max_cells = 200;
    plain.max_slugs = 50;
    plain.dealtfactor.fill(PLAIN_FACTOR);
    plain.takenfactor.fill(PLAIN_FACTOR);
    plain.initial_weapon = item_def(ITEMID_BLASTER);
    plain.jacketarmor = basic_jacketarmor_info;
    plain.combatarmor = basic_combatarmor_info;
    plain.bodyarmor = basic_bodyarmor_info;
    return plain;
}

// Stops when the rows are full and leaves later classes unread. Lines outside a class are skipped,
// and so is the rest of a "{" line. A file that cannot be opened gives no line and a count of 0,
// and rows from the count on keep what they held.
std::size_t read_class_file(const char* name, std::span<PlayerClassDef> classes)
{
    LineReader file(name);
    std::size_t count = 0;
    while (count < classes.size()) {
        const char* line = file.next_line();
        if (!line)
            break;
        if (line[0] == '{')
            classes[count++] = read_class(file);
    }
    return count;
}
