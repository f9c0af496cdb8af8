// docs/file-formats.md describes the two files.
//
// The engine loads in this order: InitGame, ReadGame, SpawnEntities, ReadLevel, then the clients. So what a
// client record says about entities is read before they are, and waits there: no player is in use meanwhile.
#include "game/core/save.h"

#include "game/core/entities.h"
#include "game/core/entry.h"
#include "game/core/game_files.h"
#include "game/core/record_layout.h"
#include "game/core/save_checks.h"
#include "game/core/save_file.h"
#include "game/items/placement.h"
#include "game/player/attachments.h"
#include "game/player/client_data.h"
#include "game/player/nightmare.h"

namespace {

// Stands where a slot number would, and cannot be mistaken for one since slots start at 0.
constexpr std::int32_t END_OF_ENTITIES = -1;

using VersionText = std::array<char, 16>;

VersionText version_text()
{
    VersionText text;
    copy_text(text, GAME_DATE);
    return text;
}

// Keeps the low 32 bits, as the file has one 32-bit word for it.
std::uint32_t address_of_init()
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&InitGame));
}

std::span<ClientRecord> client_records()
{
    return {game.client_records, static_cast<std::size_t>(game.maxclients)};
}

// The file is out of scope by the time a failure is reported.
template <typename Write>
void write_save(const char* file_name, Write write_contents)
{
    // Two flags, so that a file that could not be opened is told apart from one whose contents
    // could not be committed.
    bool opened = false;
    bool written = false;
    if (FileReplacement replacement(file_name); replacement.file()) {
        opened = true;
        write_contents(replacement.file());
        written = replacement.commit();
    }
    if (!opened)
        gi.error("Couldn't open %s", file_name);
    if (!written)
        gi.error("Couldn't write %s", file_name);
}

// A menu's rows are not saved.
void drop_menu(ClientRecord& client)
{
    if (client.menuopen)
        client.menuopen = client.scoresopen = false;
}

// Takes the record by value: closing the menu in the copy leaves it open for the player who is
// still in the game.
void WriteClient(std::FILE* file, ClientRecord copy)
{
    drop_menu(copy);
    write_record(file, CLIENT_LAYOUT, &copy);
}

void ReadClient(SaveReader& file, ClientRecord& client)
{
    file.read_record(CLIENT_LAYOUT, &client);
    drop_menu(client);
    check_client(file, client);
}

void WriteLevelLocals(std::FILE* file)
{
    write_record(file, LEVEL_LAYOUT, &level);
}

// The record is read and checked aside, so level is replaced only by one that passed.
void ReadLevelLocals(SaveReader& file)
{
    LevelRecord loaded{};
    file.read_record(LEVEL_LAYOUT, &loaded);
    check_level(file, loaded);
    level = loaded;
}

void WriteEdict(std::FILE* file, const GameEntity* ent)
{
    write_word(file, slot_of(ent));
    write_record(file, ENTITY_LAYOUT, ent);
}

void ReadEdict(SaveReader& file, int slot)
{
    // Raised before the checks, so the count already covers this slot when they run.
    globals.num_edicts = std::max(globals.num_edicts, slot + 1);
    file.read_record(ENTITY_LAYOUT, &g_edicts[slot]);
    check_entity(file, g_edicts[slot]);
}

void read_entities(SaveReader& file)
{
    for (int last_slot = -1;;) {
        std::int32_t slot = 0;
        if (!file.try_read(&slot, sizeof slot))
            file.fail("ReadLevel: failed to read entnum");
        if (slot == END_OF_ENTITIES)
            return;
        // Slots must rise strictly, which also rules out one entity being read twice: after slot
        // 5, a 9 is accepted but a 5 or a 3 is refused. Slots skipped in between stay as
        // clear_entities left them.
        if (slot <= last_slot || slot >= game.maxentities)
            file.refuse("a slot number is out of range or out of order");
        ReadEdict(file, slot);
        last_slot = slot;
    }
}

// Runs after all checks, since it links entities and sets thinks going on the strength of what
// they hold.
void resume_level()
{
    for (GameEntity* ent : all_entities())
        gi.linkentity(ent);
    for (ClientRecord& client : client_records())
        client.pers.isconnected = false;

    // The flags that they wait for may have been set on another map meanwhile.
    for (GameEntity* target : entities_of_class(WOKEN_AT_LOAD))
        think_again(target, target->delay);

    match_attachments();
    recall_coop_items();
    resume_night_and_day();
}

} // namespace

void WriteGame(const char* file_name, Bool32 autosave)
{
    if (!autosave)
        SaveClientData();

    // The file gets the caller's autosave flag through this copy, while the flag in the running
    // game is cleared.
    GameRecord copy = game;
    copy.autosave = autosave;
    game.autosave = false;
    write_save(file_name, [&](std::FILE* file) {
        const VersionText version = version_text();
        std::fwrite(version.data(), 1, version.size(), file);
        write_record(file, GAME_LAYOUT, &copy);
        for (const ClientRecord& client : client_records())
            WriteClient(file, client);
    });
}

void ReadGame(const char* file_name)
{
    SaveReader file(file_name);
    VersionText version;
    file.read(version.data(), version.size());
    if (version != version_text())
        file.fail("Savegame from an older version.\n");

    GameRecord loaded{};
    file.read_record(GAME_LAYOUT, &loaded);
    // Must come before game is replaced, because the check compares the loaded numbers with those
    // of the running game. A refusal here also leaves the current records in place.
    check_game(file, loaded);

    gi.FreeTags(MEMTAG_GAME);
    game = loaded;
    // client_records() goes by game, so the records have to be allocated for the loaded counts
    // before the loop reads into them.
    allocate_records(loaded.maxclients, loaded.maxentities);
    for (ClientRecord& client : client_records())
        ReadClient(file, client);
    file.close();
}

void WriteLevel(const char* file_name)
{
    write_save(file_name, [](std::FILE* file) {
        // The order is the entity image's size, the address word, the level, then each entity
        // behind its slot number, and last the end mark. ReadLevel takes them in the same order.
        write_word(file, ENTITY_IMAGE_SIZE);
        write_word(file, static_cast<std::int32_t>(address_of_init()));
        WriteLevelLocals(file);
        for (const GameEntity* ent : all_entities())
            WriteEdict(file, ent);
        write_word(file, END_OF_ENTITIES);
    });
}

void ReadLevel(const char* file_name)
{
    SaveReader file(file_name);
    gi.FreeTags(MEMTAG_LEVEL);
    level = {};
    clear_entities();
    // The world and the client slots count from the start, even if the file has no entity there: 4
    // clients give 5. ReadEdict raises the count from here.
    globals.num_edicts = game.maxclients + 1;

    if (file.read_word() != ENTITY_IMAGE_SIZE)
        file.fail("ReadLevel: mismatched edict size");
    const auto saved_address = static_cast<std::uint32_t>(file.read_word());
    // The difference is printed for information; a nonzero one does not stop the load.
    gi.dprintf("Function offsets %d\n", static_cast<int>(saved_address - address_of_init()));

    ReadLevelLocals(file);
    read_entities(file);
    // Waits for the last entity, because teams and owners may lead to slots that come later in the
    // file.
    check_entities_together(file);
    file.close();
    resume_level();
}
