// Where the engine enters the module: binding the two tables, and the start and the end of a game.
#include "game/core/entry.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/frame.h"
#include "game/core/save.h"
#include "game/core/server_commands.h"
#include "game/core/spawn.h"
#include "game/core/text.h"
#include "game/items/table.h"
#include "game/player/animation.h"
#include "game/player/commands.h"
#include "game/player/connection.h"
#include "game/player/ctf/join_menu.h"
#include "game/player/ctf/teams.h"
#include "game/player/movement.h"

#include <algorithm>

EngineImports gi;
GameExports globals;
GameEntity* g_edicts;
GameRecord game;
LevelRecord level;
SpawnTemps st;

namespace {

bool exe_found = false;

void ShutdownGame()
{
    gi.dprintf("==== ShutdownGame ====\n");
    gi.FreeTags(MEMTAG_LEVEL);
    // Frees the entity and client arrays, which allocate_records took under this tag, so g_edicts
    // must not be used until the next InitGame.
    gi.FreeTags(MEMTAG_GAME);
}

} // namespace

void InitGame()
{
    gi.dprintf("==== InitGame ====\n");

    // The engine may keep the module loaded from one game to the next.
    game = {};
    level = {};
    shared_cycles = {};

    // Has to come before maxclients and maxentities are read below.
    register_console_variables();
    InitItems();

    const int clients = std::clamp(maxclients.whole(), 1, MAX_CLIENTS);
    // The lower bound grows with the clients: for 4 it is 5 plus BODY_QUEUE_SIZE, so even a tiny
    // maxentities leaves room for every reserved slot.
    allocate_records(clients, std::clamp(maxentities.whole(), reserved_slots(clients), MAX_ENTITY_SLOTS));
    CTFInit();
    forget_team_menu_class_rows();
}

extern "C" [[gnu::visibility("default")]] void SetExeName(const char*)
{
    // Only the fact of the call counts; the name is ignored.
    exe_found = true;
}

extern "C" [[gnu::visibility("default")]] GameExports* GetGameAPI(const EngineImports* imports)
{
    gi = *imports;
    // SetExeName must have been called by now, or the engine gets no table. The imports are
    // already copied at this point.
    if (!exe_found)
        return nullptr;

    globals.apiversion = GAME_API_VERSION;
    globals.Init = InitGame;
    globals.Shutdown = ShutdownGame;
    globals.SpawnEntities = SpawnEntities;
    globals.WriteGame = WriteGame;
    globals.ReadGame = ReadGame;
    globals.WriteLevel = WriteLevel;
    globals.ReadLevel = ReadLevel;
    globals.ClientConnect = ClientConnect;
    globals.ClientBegin = ClientBegin;
    globals.ClientUserinfoChanged = ClientUserinfoChanged;
    globals.ClientDisconnect = ClientDisconnect;
    globals.ClientCommand = ClientCommand;
    globals.ClientThink = ClientThink;
    globals.RunFrame = G_RunFrame;
    globals.ServerCommand = ServerCommand;
    // The engine steps through the entity array by this size, as it knows only the first part of a
    // GameEntity.
    globals.edict_size = sizeof(GameEntity);
    return &globals;
}
