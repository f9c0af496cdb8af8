// The entry points of the fake game.
#include "tests/host/fake_game.h"

#include <cstring>

// Plays the game's part for the server under test and gives the fixture its helpers. Most hooks
// append a word to the shared calls string, so a test checks which entry points ran, and in what
// order, by comparing one text. The hooks are plain function pointers without captures, so the
// state they touch is static, and get_game_api clears records, calls and saves_fail before it
// hands out the table. Map text takes another way: start stores it, and the server asks for it
// through find_map.
GameExports* FakeGame::get_game_api(const EngineImports*)
{
    records = {};
    calls.clear();
    saves_fail = false;
    exports = {
        .apiversion = GAME_API_VERSION,
        .Init = [] { calls += "Init "; },
        .Shutdown = [] { calls += "Shutdown "; },
        // Links what is in use beyond the players, as a game links what it spawns.
        .SpawnEntities =
            [](const char* map, const char*, const char* spot) {
                calls += std::string("Spawn(") + map + "," + spot + ") ";
                // Slot 0 is the world and slots 1 to MAX_CLIENTS the players, so the rest begin at
                // 3. num_edicts is kept from one spawn to the next, so what a test added earlier
                // is linked again on the new map.
                for (int slot = MAX_CLIENTS + 1; slot < exports.num_edicts; ++slot) {
                    if (records[slot].inuse)
                        host::services().linkentity(ref(records[slot]));
                }
            },
        .WriteGame =
            [](const char* file, Bool32 autosave) {
                // The error leaves by an exception, so a failed save notes no call.
                if (saves_fail)
                    host::services().error("Couldn't write %s", file);
                calls += autosave ? "Autosave " : "WriteGame ";
            },
        .ReadGame = [](const char*) { calls += "ReadGame "; },
        .WriteLevel =
            [](const char* file) {
                // Tells whether the first player's slot was still in use when the level was
                // written.
                calls += records[1].inuse ? "WriteLevel " : "WriteEmptyLevel ";
                host::write_file(file, "level");
            },
        .ReadLevel = [](const char*) { calls += "ReadLevel "; },
        .ClientConnect = [](GameEntity*, char* userinfo) -> Bool32 {
            calls += "Connect ";
            if (!std::strstr(userinfo, "\\ip\\10."))
                return true;
            // Appended in place, so the caller's buffer needs room beyond the userinfo itself.
            std::strcat(userinfo, "\\rejmsg\\Banned.");
            return false;
        },
        .ClientBegin =
            [](GameEntity* player) {
                calls += "Begin ";
                host::head_of(player).inuse = true;
            },
        .ClientCommand = [](GameEntity*) {},
        .ClientThink = [](GameEntity*, MoveCommand* cmd) { last_move = *cmd; },
        .RunFrame = [] { calls += "Frame "; },
        .ServerCommand = [] { calls += "sv "; },
        .edicts = ref(records[0]),
        .edict_size = sizeof(Record),
        .num_edicts = MAX_CLIENTS + 1,
        .max_edicts = std::ssize(records),
    };
    return &exports;
}

// map_text_ is built after server, so the lambda may be stored here but must not run before the
// constructor's body.
FakeGame::FakeGame() : server(get_game_api, {.find_map = [this](const std::string&) { return map_text_; }})
{
    server.engine().variables.force("maxclients", std::to_string(MAX_CLIENTS));
}

void FakeGame::start(const std::string& brushes)
{
    map_text_ = brushes;
    server.new_game("first");
}

FakeGame::Record& FakeGame::add(Solidity solid, Vec3 origin, Vec3 mins, Vec3 maxs)
{
    // After a fresh start the first call takes slot 3. With all 16 slots taken, at throws
    // std::out_of_range.
    Record& record = records.at(exports.num_edicts++);
    record.inuse = true;
    record.solid = solid;
    record.s.origin = origin;
    record.mins = mins;
    record.maxs = maxs;
    gi.linkentity(ref(record));
    return record;
}

std::string FakeGame::fatal_error(const std::function<void()>& action)
{
    try {
        // Exceptions of other types pass through to the test.
        server.call(action);
    } catch (const host::FatalError& error) {
        return error.what();
    }
    return "";
}
