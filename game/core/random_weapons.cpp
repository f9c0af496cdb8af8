#include "game/core/random_weapons.h"

#include "game/core/cvars.h"
#include "game/core/game_files.h"
#include "game/core/random.h"
#include "game/core/text.h"
#include "game/items/table.h"
#include "game/records/entity.h"

#include <algorithm>

std::array<RandomWeaponEntry, MAX_ITEMS> wrndtbl;

namespace {

constexpr std::size_t MAX_LINE = 127;
constexpr std::size_t MAX_MAP_NAME = 63;
constexpr int RANDOM_RANGE = 1000;
constexpr const char* DASHES = "------------------------------------------";

// By RandomWeaponMode.
constexpr std::array KEYWORDS{"FIXED", "RANDOM", "CYCLE", "REMOVE", "UPGRADE", "GIVE", "CLASS"};

// Fills wrndtbl from a file, and logs what it understands.
class TableReader {
public:
    TableReader(std::FILE* table_file, std::FILE* log_file) : table(table_file), log(log_file) {}

    void read_records()
    {
        while (ReadString() && read_record()) {
        }
        std::fprintf(log, "%s\nErrors : %d\n%s", DASHES, rws_err_count, DASHES);
    }

private:
    // Without its line end, and cut to the buffer. False at the end of the file.
    bool read_line()
    {
        std::size_t length = 0;
        int letter = 0;
        while ((letter = std::getc(table)) != EOF && letter != '\n') {
            if (length < MAX_LINE)
                line[length++] = static_cast<char>(letter);
        }
        if (length > 0 && line[length - 1] == '\r')
            --length;
        line[length] = '\0';
        return length > 0 || letter != EOF;
    }

    // The next line that is neither empty nor a comment. At the end of the file the line is empty.
    bool ReadString()
    {
        while (read_line()) {
            if (line[0] != '\0' && line[0] != ';')
                return true;
        }
        return false;
    }

    void ClockRandomError(const char* message)
    {
        std::fprintf(log, "%s !\n", message);
        ++rws_err_count;
    }

    // The record whose item line has just been read. False when the rest of the file cannot be trusted.
    bool read_record()
    {
        std::fprintf(log, "%s\nReading item : '%s'\n", DASHES, line);
        const ItemDef* item = FindItemByClassname(line);
        if (!item) {
            ClockRandomError("Can't find item");
            return true;
        }

        RandomWeaponEntry& entry = wrndtbl[index_of(item)];
        if (read_mode(entry) && entry.mode == ITEM_REMOVE)
            return true;

        const int count = read_count(entry.mode);
        if (count < 1 || count > MAX_ITEM_CHOICES) {
            ClockRandomError("Illegal permutation count");
            // Reading stops here, and the entry keeps its mode: a removed item stays removed, and a choice
            // at pickup has nothing to offer. Only a choice at placement would divide by the count, so that
            // item stays itself.
            if (entry.count == 0 && (entry.mode == ITEM_RANDOM || entry.mode == ITEM_CYCLE))
                entry.mode = ITEM_FIXED;
            return false;
        }
        read_choices(entry, count);
        if (entry.count == 0)
            entry.mode = ITEM_FIXED;
        return true;
    }

    // After a bad keyword the entry keeps its mode.
    bool read_mode(RandomWeaponEntry& entry)
    {
        ReadString();
        std::fprintf(log, "Mode requested : '%s'\n", line);
        const auto keyword =
            std::ranges::find_if(KEYWORDS, [&](const char* word) { return same_name(line, word); });
        if (keyword == KEYWORDS.end()) {
            ClockRandomError("BAD Mode");
            return false;
        }
        entry.mode = static_cast<RandomWeaponMode>(keyword - KEYWORDS.begin());
        std::fprintf(log, "Mode %s OK\n", *keyword);
        return true;
    }

    int read_count(RandomWeaponMode mode)
    {
        int count = 1;
        if (mode != ITEM_FIXED) {
            ReadString();
            count = parse_int(line);
        }
        std::fprintf(log, "%d permutations requested\n", count);
        return count;
    }

    void read_choices(RandomWeaponEntry& entry, int count)
    {
        while (count-- > 0 && ReadString() && add_choice(entry)) {
        }
        if (entry.count == 0)
            ClockRandomError("No perm items found : ITEM_FIXED set");
    }

    // False when the line names no item.
    bool add_choice(RandomWeaponEntry& entry)
    {
        std::fprintf(log, "Reading perm item : '%s'\n", line);
        const ItemDef* choice = FindItemByClassname(line);
        if (!choice) {
            ClockRandomError("Can't find perm item");
            return false;
        }
        if (entry.count == MAX_ITEM_CHOICES) {
            ClockRandomError("Too many perm items");
        } else {
            entry.perm[entry.count++] = choice;
            std::fprintf(log, "Perm item OK : %s\n", line);
        }
        return true;
    }

    std::FILE* table;
    std::FILE* log;
    char line[MAX_LINE + 1] = "";
    int rws_err_count = 0;
};

struct TablePaths {
    GamePath table;
    GamePath log;
};

const char* text_or(const Cvar& variable, const char* fallback)
{
    return *variable.text() ? variable.text() : fallback;
}

TablePaths paths_for(const char* map_name)
{
    // A map may name the next map, so its name must not lead out of the game directory.
    if (*map_name && stays_in_directory(map_name)) {
        const TablePaths own{game_path(map_name, ".rws"), game_path(map_name, ".log")};
        if (open_file(own.table, "r"))
            return own;
    }
    return {game_path(text_or(cv_rwcfgin, "default.rws")), game_path(text_or(cv_rwcfgout, "rw.log"))};
}

const ItemDef* next_in_cycle(RandomWeaponEntry& entry)
{
    const ItemDef* item = entry.perm[entry.cycle_pos];
    entry.cycle_pos = (entry.cycle_pos + 1) % entry.count;
    return item;
}

} // namespace

void ReadInRandomWeaponTable(const char* map_name)
{
    for (int index = 0; index < ITEM_COUNT; ++index)
        wrndtbl[index] = {.perm = {&itemlist[index]}, .mode = ITEM_FIXED};

    // Opened to append, which creates the file and leaves an operator's own as it is.
    if (*cv_rwcfgdef.text())
        open_file(game_path(cv_rwcfgdef.text()), "a");

    char map_name_copy[MAX_MAP_NAME + 1];
    copy_text(map_name_copy, or_empty(map_name));
    const TablePaths paths = paths_for(map_name_copy);
    const OpenFile table = open_file(paths.table, "r");
    const OpenFile log = open_file(paths.log, "w");
    if (!table || !log)
        return;

    std::fprintf(log.get(), "%s\nReading CFG from : %s\nWriting LOG to (this) : %s\n", DASHES,
                 paths.table.c_str(), paths.log.c_str());
    if (map_name)
        std::fprintf(log.get(), "Map Name : '%s'\n", map_name_copy);
    TableReader(table.get(), log.get()).read_records();
}

Replacement FindRandomWeapon(const GameEntity* ent)
{
    const ItemDef* placed = ent->placed_item;
    if (!placed || !placed->spawn_classname)
        return {};

    RandomWeaponEntry& entry = wrndtbl[index_of(placed)];
    switch (entry.mode) {
    case ITEM_FIXED:
        return {entry.perm[0], entry.mode};
    case ITEM_RANDOM:
        return {entry.perm[truncated(random_fraction() * RANDOM_RANGE) % entry.count], entry.mode};
    case ITEM_CYCLE:
        return {next_in_cycle(entry), entry.mode};
    case ITEM_REMOVE:
        return {nullptr, entry.mode};
    default:
        return {placed, entry.mode};
    }
}
