// The 44 services. They are strict: what would crash or confuse an engine fails the run, with its reason.
// Each is timed as the engine's (host/service_clock.h).
#include "host/services.h"

#include "host/engine.h"
#include "host/game_call.h"
#include "host/player_move.h"
#include "host/service_clock.h"

#include <cstdarg>
#include <cstdio>

namespace host {
namespace {

// Carries out the calls that the game makes into the engine, working on the one Engine bound here.
// Table entries reach their function through served or timed, except the variadic ones, which time
// themselves with FORMAT_INTO. Arguments are checked before they are used, and a bad one throws a
// FatalError that serve keeps from passing through the game as an exception. The write functions
// gather values in the draft until multicast or unicast turns them into one message. An engine
// must be bound before the game uses the services.
Engine* engine = nullptr;

// ---- Checks of arguments

[[noreturn]] void refuse(const char* service, const std::string& why)
{
    throw FatalError(std::string(service) + ": " + why);
}

int entity_slot(const char* service, const GameEntity* ent)
{
    // A negative slot covers both a null pointer and one outside the entities; only the message
    // tells them apart.
    const int slot = engine->entities.slot_of(ent);
    if (slot < 0)
        refuse(service, ent ? "not an entity" : "null entity");
    return slot;
}

bool is_player_slot(int slot)
{
    // Slot 0 is no client. With max_clients at 4, slots 1 to 4 are players.
    return slot >= 1 && slot <= engine->max_clients;
}

int player_slot(const char* service, const GameEntity* ent)
{
    const int slot = entity_slot(service, ent);
    if (!is_player_slot(slot))
        refuse(service, "entity " + std::to_string(slot) + " is no player");
    return slot;
}

// Returns the checked vector by value, so that a check can stand inside the expression that needs
// it.
Vec3 required(const char* service, const Vec3* v)
{
    if (!v)
        refuse(service, "null vector");
    if (!is_finite(*v))
        refuse(service, "non-finite coordinate");
    return *v;
}

const char* required(const char* service, const char* text)
{
    if (!text)
        refuse(service, "null text");
    return text;
}

Vec3 zero_if_null(const char* service, const Vec3* v)
{
    // Null is allowed here, but a vector that is given must still be finite.
    return v ? required(service, v) : Vec3{};
}

const char* empty_if_null(const char* text)
{
    return text ? text : "";
}

// ---- Prints

using PrintBuffer = std::array<char, 4096>;

// Declares `text` and fills it from the variable arguments of the function around it, whose time it takes.
#define FORMAT_INTO(text, format)                                                                            \
    const ServiceTimer timer;                                                                                \
    PrintBuffer text;                                                                                        \
    std::va_list arguments;                                                                                  \
    va_start(arguments, format);                                                                             \
    std::vsnprintf(text.data(), text.size(), format, arguments);                                             \
    va_end(arguments)

void print_to_all(PrintLevel level, const char* format, ...)
{
    // vsnprintf cuts longer text to 4095 characters and still terminates it.
    FORMAT_INTO(text, format);
    engine->recorder.print({PrintKind::BROADCAST, text.data(), 0, level});
}

void print_to_console(const char* format, ...)
{
    FORMAT_INTO(text, format);
    engine->recorder.print({PrintKind::CONSOLE, text.data()});
}

void print_to_player(GameEntity* player, PrintLevel level, const char* format, ...)
{
    FORMAT_INTO(text, format);
    // A null player means the console, with slot 0. The check can throw, and this function isn't
    // wrapped by served, so it calls serve itself.
    const int slot = player ? serve([&] { return player_slot("cprintf", player); }) : 0;
    engine->recorder.print({player ? PrintKind::PLAYER : PrintKind::CONSOLE, text.data(), slot, level});
}

void print_centered(GameEntity* player, const char* format, ...)
{
    FORMAT_INTO(text, format);
    const int slot = serve([&] { return entity_slot("centerprintf", player); });
    // An entity that is no player is passed over silently, while a null or foreign pointer has
    // already failed the run.
    if (is_player_slot(slot))
        engine->recorder.print({PrintKind::CENTER, text.data(), slot});
}

__attribute__((noreturn)) void fail(const char* format, ...)
{
    FORMAT_INTO(text, format);
    // The failure is stored first because leave_game doesn't return. The text has to be copied
    // into the error, as the buffer belongs to this call.
    detail::keep_failure(FatalError(text.data()));
    detail::leave_game();
}

// ---- Sounds and assets

void play_at(const Vec3* origin, GameEntity* ent, int channel, int index, float volume, float attenuation,
             float delay)
{
    const int slot = entity_slot("sound", ent);
    // Without an origin the sound comes from the entity's own. entity_slot has already refused a
    // null entity, so head_of may read it. Both checks run even when nothing is recorded.
    const Vec3 place = required("sound", origin ? origin : &head_of(ent).s.origin);
    if (engine->recorder.enabled) {
        engine->recorder.sounds.push_back(
            {engine->config.name_of(Asset::SOUND, index), slot, place, channel, volume, attenuation, delay});
    }
}

void play(GameEntity* ent, int channel, int index, float volume, float attenuation, float delay)
{
    play_at(nullptr, ent, channel, index, volume, attenuation, delay);
}

void set_config_string(int index, const char* text)
{
    engine->config.set(index, empty_if_null(text));
}

// The kind is a template argument so that each asset table has a function of one parameter, as its
// table entry requires. A null name is looked up as "".
template <Asset kind>
int asset_index(const char* name)
{
    return engine->config.index_of(kind, empty_if_null(name));
}

// ---- The world

void link(GameEntity* ent)
{
    const int slot = entity_slot("linkentity", ent);
    const EntityHead& head = head_of(ent);
    // One subtraction tests both corners of the box: an infinity or NaN in either gives a
    // non-finite difference, even infinity minus infinity. A size that overflows is refused as
    // well.
    if (!is_finite(head.s.origin) || !is_finite(head.s.angles) || !is_finite(head.maxs - head.mins))
        refuse("linkentity", "non-finite coordinate in entity " + std::to_string(slot));
    engine->world.links.link(slot);
}

void unlink(GameEntity* ent)
{
    engine->world.links.unlink(entity_slot("unlinkentity", ent));
}

void set_model(GameEntity* ent, const char* name)
{
    // Called only for its check, before head_of reads the entity.
    entity_slot("setmodel", ent);
    EntityHead& head = head_of(ent);
    head.s.modelindex = asset_index<Asset::MODEL>(required("setmodel", name));
    // An ordinary model leaves the entity's box and link as they were; only the map's own models
    // bring a box.
    if (name[0] != '*')
        return;

    // The index finds a model only for names that belong to the map. "*7" in a map of three models
    // has none and fails the run.
    const BrushModel* model = engine->world.inline_model(head.s.modelindex);
    if (!model)
        refuse("setmodel", std::string("the map has no model ") + name);
    head.mins = model->box.mins;
    head.maxs = model->box.maxs;
    // Linking comes last because it works from the box set just above.
    link(ent);
}

TraceResult trace(const Vec3* start, const Vec3* mins, const Vec3* maxs, const Vec3* end,
                  const GameEntity* pass, std::uint32_t mask)
{
    // Null mins and maxs both become zero, which makes this the trace of a point. The start and
    // end have no such default.
    const Box box{zero_if_null("trace", mins), zero_if_null("trace", maxs)};
    return engine->world.trace(required("trace", start), box, required("trace", end), pass, mask);
}

std::uint32_t contents_at(const Vec3* point)
{
    return engine->world.contents_at(required("pointcontents", point));
}

Bool32 within_reach(const Vec3* a, const Vec3* b)
{
    // The answer is the same for any two points, so these calls serve only to catch null and
    // non-finite ones.
    required("inPVS or inPHS", a);
    required("inPVS or inPHS", b);
    return true;
}

Bool32 areas_connected(int, int)
{
    return true;
}

void set_portal(int portal, Bool32 open)
{
    // The state is only kept: areas_connected answers true whether a portal is open or not.
    if (open)
        engine->world.open_portals.insert(portal);
    else
        engine->world.open_portals.erase(portal);
}

int entities_in_box(const Vec3* mins, const Vec3* maxs, GameEntity** list, int max_count, AreaKind kind)
{
    const Box box{required("BoxEdicts", mins), required("BoxEdicts", maxs)};
    const std::vector<GameEntity*>& found = engine->world.links.touching(box, kind);
    // With 40 entities found and room for 32, the first 32 are copied and 32 is returned. The
    // caller can't tell this from a box that holds exactly 32.
    const int count = std::min(max_count, static_cast<int>(found.size()));
    std::copy_n(found.begin(), count, list);
    return count;
}

void player_move(PlayerMoveRecord* record)
{
    move_player(*record);
}

// ---- Messages

void send(Message message)
{
    if (engine->recorder.enabled && !engine->draft.empty()) {
        message.values = engine->draft.values();
        engine->recorder.messages.push_back(std::move(message));
    }
    // Cleared even when nothing is recorded, since Server::call fails on a draft that outlives the
    // entry point. An empty draft leaves no message in the record.
    engine->draft.clear();
}

void multicast(const Vec3* origin, Multicast to)
{
    const bool is_local = to != MULTICAST_EVERYBODY;
    // Only a message to everybody can do without an origin, because the other kinds choose their
    // receivers by place.
    send({.to = to, .origin = is_local ? required("multicast", origin) : zero_if_null("multicast", origin)});
}

void unicast(GameEntity* player, Bool32 reliable)
{
    // With an empty draft the player isn't looked at, so even a null one passes.
    if (!engine->draft.empty())
        send({.player = player_slot("unicast", player), .reliable = reliable != 0});
}

template <ValueType type, typename Width>
void write_number(int value)
{
    // The cast keeps what the message's field can hold: WriteByte of 300 stores 44, and WriteChar
    // of 200 stores -56.
    engine->draft.write({.type = type, .number = static_cast<Width>(value)});
}

template <ValueType type>
void write_real(float value)
{
    engine->draft.write({.type = type, .real = value});
}

void write_string(const char* text)
{
    engine->draft.write({.type = ValueType::STRING, .text = empty_if_null(text)});
}

void write_position(const Vec3* position)
{
    engine->draft.write({.type = ValueType::POSITION, .vector = required("WritePosition", position)});
}

void write_direction(const Vec3* direction)
{
    // Unlike a position, a null direction is accepted and stands for the zero vector.
    engine->draft.write({.type = ValueType::DIRECTION, .vector = zero_if_null("WriteDir", direction)});
}

// ---- Memory, variables and commands

void* allocate(int size, int tag)
{
    return engine->memory.allocate(size, tag);
}

void release(void* block)
{
    engine->memory.release(block);
}

void release_tag(int tag)
{
    engine->memory.release_tag(tag);
}

ConsoleVar* declare_variable(const char* name, const char* default_value, int flags)
{
    // The game receives the address of the variable itself and may keep it, so a declared variable
    // must stay where it is while the game runs.
    return &engine->variables.declare(required("cvar", name), empty_if_null(default_value), flags);
}

ConsoleVar* set_variable(const char* name, const char* value)
{
    return &engine->variables.set(required("cvar_set", name), required("cvar_set", value));
}

ConsoleVar* force_variable(const char* name, const char* value)
{
    return &engine->variables.force(required("cvar_forceset", name), required("cvar_forceset", value));
}

void queue_command(const char* text)
{
    // The text is only queued; Server::run_frame executes it after the frame. Nothing is put
    // between two pieces, so each must bring its own line end or separator.
    engine->queued_text += required("AddCommandString", text);
    if (engine->recorder.enabled)
        engine->recorder.commands.emplace_back(text);
}

int word_count()
{
    return engine->command.word_count();
}

const char* word(int index)
{
    // The pointer leads into engine->command, so the text lasts only until the next command
    // replaces it.
    return engine->command.word(index).c_str();
}

const char* arguments()
{
    return engine->command.arguments().c_str();
}

void draw_graph(float, int) {}

// ---- The table

template <auto function, typename Result, typename... Arguments>
Result timed(Arguments... arguments)
{
    // Nothing here catches an exception, so a function that can throw FatalError belongs under
    // served instead.
    const ServiceTimer timer;
    return function(arguments...);
}

// A function that may throw FatalError, in the form that the game can call.
template <auto function, typename Result, typename... Arguments>
Result served(Arguments... arguments)
{
    // Stands outside serve, so the checks of arguments count as the engine's time too.
    const ServiceTimer timer;
    return serve([&] { return function(arguments...); });
}

// An entry such as served<play> names only the function; its result and parameters are deduced
// from the type of the member it initializes. A variadic function can't be forwarded this way and
// stands in the table directly. Designated initializers must keep the order in which EngineImports
// declares its members.
const EngineImports SERVICES = {
    .bprintf = print_to_all,
    .dprintf = print_to_console,
    .cprintf = print_to_player,
    .centerprintf = print_centered,
    .sound = served<play>,
    .positioned_sound = served<play_at>,
    .configstring = served<set_config_string>,
    .error = fail,
    .modelindex = served<asset_index<Asset::MODEL>>,
    .soundindex = served<asset_index<Asset::SOUND>>,
    .imageindex = served<asset_index<Asset::IMAGE>>,
    .setmodel = served<set_model>,
    .trace = served<trace>,
    .pointcontents = served<contents_at>,
    .inPVS = served<within_reach>,
    .inPHS = served<within_reach>,
    .SetAreaPortalState = timed<set_portal>,
    .AreasConnected = timed<areas_connected>,
    .linkentity = served<link>,
    .unlinkentity = served<unlink>,
    .BoxEdicts = served<entities_in_box>,
    .Pmove = timed<player_move>,
    .multicast = served<multicast>,
    .unicast = served<unicast>,
    .WriteChar = served<write_number<ValueType::CHAR, std::int8_t>>,
    .WriteByte = served<write_number<ValueType::BYTE, std::uint8_t>>,
    .WriteShort = served<write_number<ValueType::SHORT, std::int16_t>>,
    .WriteLong = served<write_number<ValueType::LONG, std::int32_t>>,
    .WriteFloat = served<write_real<ValueType::FLOAT>>,
    .WriteString = served<write_string>,
    .WritePosition = served<write_position>,
    .WriteDir = served<write_direction>,
    .WriteAngle = served<write_real<ValueType::ANGLE>>,
    .TagMalloc = served<allocate>,
    .TagFree = served<release>,
    .FreeTags = timed<release_tag>,
    .cvar = served<declare_variable>,
    .cvar_set = served<set_variable>,
    .cvar_forceset = served<force_variable>,
    .argc = timed<word_count>,
    .argv = timed<word>,
    .args = timed<arguments>,
    .AddCommandString = served<queue_command>,
    .DebugGraph = timed<draw_graph>,
};

} // namespace

const EngineImports& services()
{
    return SERVICES;
}

// Server binds its engine in the constructor and passes null in the destructor. The pointer is
// shared by all services, so a second server would take them away from the first.
void bind_services(Engine* new_engine)
{
    engine = new_engine;
}

} // namespace host
