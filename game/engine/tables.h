// The two tables through which the engine and the game call each other. The order of their slots is fixed.
#pragma once

#include "game/engine/player_state.h"
#include "game/engine/trace.h"

constexpr int GAME_API_VERSION = 3;

enum PrintLevel : std::int32_t { PRINTLEVEL_LOW, PRINTLEVEL_MEDIUM, PRINTLEVEL_HIGH, PRINTLEVEL_CHAT };

// A new sound on a channel cuts off the entity's last one there, except on CHANNEL_AUTO.
constexpr int CHANNEL_AUTO = 0;
constexpr int CHANNEL_WEAPON = 1;
constexpr int CHANNEL_VOICE = 2;
constexpr int CHANNEL_ITEM = 3;
constexpr int CHANNEL_BODY = 4;
constexpr int CHANNEL_TO_ALL = 8;    // added to a channel: also sent to clients out of earshot
constexpr int CHANNEL_RELIABLE = 16; // added to a channel: never dropped on the way

// The higher, the sooner a sound fades with distance.
constexpr float ATTENUATION_NONE = 0;
constexpr float ATTENUATION_NORMAL = 1;
constexpr float ATTENUATION_IDLE = 2;
constexpr float ATTENUATION_STATIC = 3;

// Who is sent a message: everybody, those who can hear its origin, or those who can see it.
enum Multicast : std::int32_t { MULTICAST_EVERYBODY, MULTICAST_HEARING, MULTICAST_SEEING };

enum AreaKind : std::int32_t { AREAKIND_SOLID = 1, AREAKIND_TRIGGERS = 2 };

constexpr int CVARFLAG_ARCHIVE = 1;
constexpr int CVARFLAG_USERINFO = 2;
constexpr int CVARFLAG_SERVERINFO = 4;
constexpr int CVARFLAG_NOSET = 8;
constexpr int CVARFLAG_LATCH = 16; // a change waits for the next game

struct ConsoleVar {
    const char* name;
    const char* string;
    const char* latched_string;
    std::int32_t flags;
    Bool32 modified; // set by the engine at every change
    float value;
};

// Lets the compiler check the arguments of a function against its format, the argument at this position.
#define PRINTF_FORMAT(position) __attribute__((format(printf, position, position + 1)))

// The engine's services.
struct EngineImports {
    void (*bprintf)(PrintLevel level, const char* format, ...) PRINTF_FORMAT(2);
    void (*dprintf)(const char* format, ...) PRINTF_FORMAT(1);
    void (*cprintf)(GameEntity* player, PrintLevel level, const char* format, ...) PRINTF_FORMAT(3);
    void (*centerprintf)(GameEntity* player, const char* format, ...) PRINTF_FORMAT(2);
    void (*sound)(GameEntity* ent, int channel, int sound_index, float volume, float attenuation,
                  float delay);
    void (*positioned_sound)(const Vec3* origin, GameEntity* ent, int channel, int sound_index, float volume,
                             float attenuation, float delay);
    void (*configstring)(int index, const char* text);

    // Does not return and unwinds nothing.
    void (*error)(const char* format, ...) PRINTF_FORMAT(1) __attribute__((noreturn));

    // An index holds for one map.
    int (*modelindex)(const char* name);
    int (*soundindex)(const char* name);
    int (*imageindex)(const char* name);
    void (*setmodel)(GameEntity* ent, const char* name);

    // A null box is a point.
    TraceResult (*trace)(const Vec3* start, const Vec3* mins, const Vec3* maxs, const Vec3* end,
                         const GameEntity* pass, std::uint32_t mask);
    std::uint32_t (*pointcontents)(const Vec3* point);
    Bool32 (*inPVS)(const Vec3* a, const Vec3* b);
    Bool32 (*inPHS)(const Vec3* a, const Vec3* b);
    void (*SetAreaPortalState)(int portal, Bool32 open);
    Bool32 (*AreasConnected)(int area1, int area2);

    void (*linkentity)(GameEntity* ent);
    void (*unlinkentity)(GameEntity* ent);
    int (*BoxEdicts)(const Vec3* mins, const Vec3* maxs, GameEntity** list, int max_count, AreaKind kind);
    void (*Pmove)(PlayerMoveRecord* move);

    // Both send the message that the Write services have built.
    void (*multicast)(const Vec3* origin, Multicast to);
    void (*unicast)(GameEntity* player, Bool32 reliable);
    void (*WriteChar)(int value);
    void (*WriteByte)(int value);
    void (*WriteShort)(int value);
    void (*WriteLong)(int value);
    void (*WriteFloat)(float value);
    void (*WriteString)(const char* text);
    void (*WritePosition)(const Vec3* position);
    void (*WriteDir)(const Vec3* direction);
    void (*WriteAngle)(float degrees);

    void* (*TagMalloc)(int size, int tag); // zero-filled
    void (*TagFree)(void* block);
    void (*FreeTags)(int tag);

    ConsoleVar* (*cvar)(const char* name, const char* default_value, int flags);
    ConsoleVar* (*cvar_set)(const char* name, const char* value);
    ConsoleVar* (*cvar_forceset)(const char* name, const char* value); // latched ones too

    // The command being run: its count of words, one word, and all after the first word.
    int (*argc)();
    const char* (*argv)(int word);
    const char* (*args)();
    void (*AddCommandString)(const char* text);

    void (*DebugGraph)(float value, int colour);
};

// The game's entry points, and where its entities are.
struct GameExports {
    std::int32_t apiversion;

    void (*Init)();
    void (*Shutdown)();
    void (*SpawnEntities)(const char* map_name, const char* entity_text, const char* spawn_point);

    void (*WriteGame)(const char* file_name, Bool32 autosave);
    void (*ReadGame)(const char* file_name);
    void (*WriteLevel)(const char* file_name);
    void (*ReadLevel)(const char* file_name);

    // userinfo is a writable buffer of MAX_INFO_STRING characters.
    Bool32 (*ClientConnect)(GameEntity* player, char* userinfo);
    void (*ClientBegin)(GameEntity* player);
    void (*ClientUserinfoChanged)(GameEntity* player, char* userinfo);
    void (*ClientDisconnect)(GameEntity* player);
    void (*ClientCommand)(GameEntity* player);
    void (*ClientThink)(GameEntity* player, MoveCommand* cmd);

    void (*RunFrame)();
    void (*ServerCommand)();

    GameEntity* edicts;
    std::int32_t edict_size;
    std::int32_t num_edicts; // the end of the slots in use
    std::int32_t max_edicts;
};

static_assert(sizeof(EngineImports) == 44 * sizeof(void*));
PIN_SIZE(GameExports, 80);

// All that the module exports. GetGameAPI answers null until SetExeName has been called.
extern "C" void SetExeName(const char* name);
extern "C" GameExports* GetGameAPI(const EngineImports* imports);
