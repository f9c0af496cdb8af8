// The fixture of all game tests, on top of host::Server.
#include "tests/support/scene.h"

#include "host/files.h"
#include "host/server.h"
#include "tests/support/room.h"

#include <random>

namespace fs = std::filesystem;

namespace {

// Runs the game on a host::Server in a temporary directory and lets a test drive it frame by
// frame. One State holds the directory, the map texts, the server and the MoveCommand that each
// slot keeps sending. A test starts a map from text, joins players, alters their held commands and
// runs frames; each frame sends those commands before the server runs. What the game sends out
// gathers in the server's recorder, which the query methods filter by kind, slot or name until the
// records are cleared.
constexpr const char* GAME_FOLDER = "velkor";
constexpr unsigned SEED = 1;
constexpr int COMMANDS_PER_FRAME = 4;
constexpr std::uint8_t LIGHT_LEVEL = 128;
constexpr float PLAYER_SPACING = 128;

// Lies far from the line x = 0 on which join sets players down, so that they do not stand on it.
constexpr std::string_view SPAWN_SPOT_ENTITY = "{ classname info_player_start origin \"-1536 -1536 24\" }\n";

bool has_spawn_spots(std::string_view text)
{
    // A plain search of the text: the prefix counts wherever it stands, whatever follows it.
    return text.find("info_player_") != text.npos;
}

// The entities that are added go first, so that the end of a test's text is the end of the map's.
std::string in_room(std::string_view text)
{
    // The brushes are found by length alone, so this relies on the entity text being the unchanged
    // tail of the map text.
    std::string entities = host::parse_map(text).entity_text;
    const std::string_view brushes = text.substr(0, text.size() - entities.size());
    if (entities.find("worldspawn") == entities.npos)
        entities.insert(0, "{ classname worldspawn }\n");
    // The first closing brace is taken as the end of worldspawn, which therefore has to be the
    // first entity. The spawn spot goes right behind it, and only if the map names none of its
    // own.
    if (const std::size_t world_end = entities.find('}');
        world_end != entities.npos && !has_spawn_spots(entities))
        entities.insert(world_end + 1, '\n' + std::string(SPAWN_SPOT_ENTITY));
    return std::string(CLOSED_ROOM) + std::string(brushes) + '\n' + entities;
}

// Keeps the order of the keys, and puts new ones last.
std::string merge_userinfo(std::string userinfo, std::string_view changes)
{
    while (!changes.empty()) {
        // A key without a value has no second backslash; npos + 1 then wraps to 0, which marks the
        // case. The rest of the changes becomes one pair and is appended as it stands.
        const std::size_t value_start = changes.find('\\', 1) + 1;
        const std::string_view pair =
            changes.substr(0, changes.find('\\', std::max<std::size_t>(value_start, 1)));
        const std::size_t old = value_start ? userinfo.find(pair.substr(0, value_start)) : userinfo.npos;
        // With \name\Ann\hand\2 and the change \hand\1, value_start is 6 and the old pair is found
        // at 9. No backslash follows its value, so the length runs past the end and replace stops
        // at the end of the string: \name\Ann\hand\1.
        if (old == userinfo.npos)
            userinfo += pair;
        else
            userinfo.replace(old, userinfo.find('\\', old + value_start) - old, pair);
        changes.remove_prefix(pair.size());
    }
    return userinfo;
}

// A fresh directory, which is the working directory for as long as this lives.
class WorkingDirectory {
public:
    WorkingDirectory()
    {
        std::random_device random;
        // create_directory returns false for a directory that exists already, so a name in use
        // leads to another draw.
        do
            path = fs::temp_directory_path() / ("velkor-test-" + std::to_string(random()));
        while (!fs::create_directory(path));
        fs::create_directory(path / GAME_FOLDER);
        fs::current_path(path);
    }

    ~WorkingDirectory()
    {
        // Leaves the directory before removing it. Errors are dropped, because an exception must
        // not leave a destructor.
        std::error_code ignored;
        fs::current_path(former_, ignored);
        fs::remove_all(path, ignored);
    }

    fs::path path;

private:
    // Initialized before the constructor's body runs, so it holds the directory from before the
    // change.
    fs::path former_ = fs::current_path();
};

GameExports* arm_and_get_game(const EngineImports* imports)
{
    SetExeName("tests");
    return GetGameAPI(imports);
}

// Copies the matches in their recorded order, so a result stays valid after the records are
// cleared.
template <typename Record, typename Predicate>
std::vector<Record> those_of(const std::vector<Record>& records, Predicate wanted)
{
    std::vector<Record> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found), wanted);
    return found;
}

template <typename Predicate>
std::string text_of(const std::vector<host::Print>& prints, Predicate wanted)
{
    std::string text;
    for (const host::Print& print : those_of(prints, wanted))
        text += print.text;
    return text;
}

int frames_in(float seconds)
{
    // Rounds to the nearest frame; a cast would lose one whenever the float product falls just
    // short of a whole number.
    return static_cast<int>(std::lround(seconds * 1000 / host::FRAME_MSEC));
}

} // namespace

// The members' order matters: the server is destroyed first, while the map texts and the directory
// still exist. The server's callback captures this, so a State must stay at its address, which the
// unique_ptr in Scene provides.
struct Scene::State {
    WorkingDirectory directory;
    std::map<std::string, std::string> maps;
    // A name that was never added gets an empty text here, which in_room furnishes with the room,
    // a world and a spawn spot.
    host::Server server{arm_and_get_game,
                        {.find_map = [this](const std::string& name) { return in_room(maps[name]); }}};
    std::map<int, MoveCommand> held; // by slot
    int held_on_map = 0;

    // A client's angles start at zero on every map.
    MoveCommand& controls(int slot)
    {
        // The first call after a map change clears the angles of every slot at once. Buttons and
        // movement stay held across the change.
        if (held_on_map != server.maps_started()) {
            held_on_map = server.maps_started();
            for (auto& [other_slot, cmd] : held)
                cmd.angles = {};
        }
        const MoveCommand idle{.msec = host::FRAME_MSEC / COMMANDS_PER_FRAME, .lightlevel = LIGHT_LEVEL};
        // The idle command is used only for a slot that has none yet. The reference survives other
        // slots' insertions, but not leave for this slot or start.
        return held.try_emplace(slot, idle).first->second;
    }

    // Searches from slot 0, the world, upwards and skips free slots and null strings. The match is
    // exact, case included.
    std::vector<GameEntity*> having(const char* GameEntity::*field, std::string_view text) const
    {
        std::vector<GameEntity*> found;
        for (int slot = 0; slot < server.game().num_edicts; ++slot) {
            GameEntity* ent = server.entity(slot);
            if (ent->inuse && ent->*field && ent->*field == text)
                found.push_back(ent);
        }
        return found;
    }
};

Scene::Scene() : state_(std::make_unique<State>())
{
    // The same seed for every Scene makes the game's use of std::rand repeat from test to test.
    std::srand(SEED);
    set("basedir", state_->directory.path.string());
    set("game", GAME_FOLDER);
}

// Defined here because the unique_ptr can delete a State only where the type is complete.
Scene::~Scene() = default;

// ---- The server

host::Server& Scene::server() const
{
    return state_->server;
}

void Scene::set(const std::string& variable, const std::string& value)
{
    server().engine().variables.force(variable, value);
}

std::string Scene::variable(const std::string& name) const
{
    return server().engine().variables.text(name);
}

void Scene::start(std::string_view text, const std::string& map_name)
{
    // The old game ends before its clients and held commands are dropped. The records are cleared
    // before new_game, so they include what the new map does while it starts. Maps added earlier
    // stay available.
    server().shut_down();
    server().forget_clients();
    state_->held.clear();
    clear_records();
    add_map(map_name, text);
    server().new_game(map_name);
}

void Scene::add_map(const std::string& name, std::string_view text)
{
    // Keeps the text as the test wrote it; in_room completes it when the server asks for the map.
    // join relies on this to see whether the test set its own spawn spots.
    state_->maps[name] = text;
}

std::string Scene::map_name() const
{
    return server().map_name();
}

void Scene::execute(std::string_view text)
{
    server().execute(text);
}

void Scene::enable_saves()
{
    server().options.save_directory = path_of("save");
}

void Scene::lift_asset_limit()
{
    server().options.unlimited_assets = true;
}

std::string Scene::fatal_error(const std::function<void()>& action)
{
    // Only a FatalError is turned into text. Other exceptions pass through to the test, and an
    // empty result means that the action ended without a fatal error.
    try {
        server().call(action);
    } catch (const host::FatalError& error) {
        return error.what();
    }
    return "";
}

// ---- Time

void Scene::run_frames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        for (int slot = 1; slot <= server().engine().max_clients; ++slot) {
            // The commands share the frame's time equally: four of 25 ms make up a frame of 100
            // ms. has_begun is asked before each one, since the command before it may have ended
            // the client's game.
            for (int sent = 0; sent < COMMANDS_PER_FRAME && server().has_begun(slot); ++sent)
                server().think(slot, state_->controls(slot));
        }
        server().run_frame();
    }
}

void Scene::run_seconds(float seconds)
{
    run_frames(frames_in(seconds));
}

bool Scene::run_until(const std::function<bool()>& done, float max_seconds)
{
    // The condition is tested before the first frame and again after the last. With three frames
    // allowed it is tested up to four times, and with none it is tested once.
    for (int frames_left = frames_in(max_seconds); !done(); --frames_left) {
        if (frames_left <= 0)
            return false;
        run_frames();
    }
    return true;
}

// ---- Players

GameEntity* Scene::join(const std::string& name, std::string_view userinfo)
{
    const std::string usual = "\\name\\" + name + "\\skin\\male/grunt\\hand\\2\\fov\\90";
    // The caller's keys override the usual ones, so a test names only what it cares about.
    const host::Admission admission = server().connect(merge_userinfo(usual, userinfo));
    if (!admission.slot)
        throw std::runtime_error(name + " was refused: " + admission.refusal);

    GameEntity* player = entity(admission.slot);
    // Must be read before begin, which may put the entity into use itself. A player already in use
    // here came with a loaded game and keeps the saved position.
    const bool is_from_a_save = player->inuse;
    server().begin(admission.slot);
    // Slot 1 stands at y = 0, slot 2 at -128 and slot 3 at -256. Maps with spawn spots of their
    // own keep the game's choice.
    if (!is_from_a_save && !has_spawn_spots(state_->maps[map_name()]))
        place(player, {0, PLAYER_SPACING * static_cast<float>(1 - admission.slot), STANDING_Z});
    return player;
}

GameEntity* Scene::join_at(const std::string& name, Vec3 origin, std::string_view userinfo)
{
    GameEntity* player = join(name, userinfo);
    place(player, origin);
    return player;
}

std::string Scene::refusal(std::string_view userinfo)
{
    // The user info goes in as given, without the usual keys that join adds. A client who is let
    // in is disconnected again, so asking takes up no slot.
    const host::Admission admission = server().connect(userinfo);
    if (admission.slot)
        server().disconnect(admission.slot);
    return admission.refusal;
}

void Scene::change_userinfo(GameEntity* player, std::string_view userinfo)
{
    const int slot = slot_of(player);
    // Merges into what the server holds now, so keys that are not mentioned keep their values.
    server().change_userinfo(slot, merge_userinfo(server().userinfo(slot), userinfo));
}

void Scene::leave(GameEntity* player)
{
    // Forgets the held command, so that the next client in this slot starts idle.
    state_->held.erase(slot_of(player));
    server().disconnect(slot_of(player));
}

void Scene::command(GameEntity* player, std::string_view line)
{
    server().command(slot_of(player), line);
}

void Scene::face(GameEntity* player, Vec3 angles)
{
    ClientRecord& client = *player->client;
    // The command's angles are worked out against the current pmove, and later frames keep sending
    // them. The view is also set directly, so that it holds before the next command arrives. The
    // body itself only turns, without tilting.
    controls(player).angles = host::command_angles(angles, client.ps.pmove);
    client.ps.viewangles = client.aimangles = angles;
    player->s.angles[YAW] = angles[YAW];
}

void Scene::aim_at(GameEntity* player, Vec3 point)
{
    // Measured from the eye, not the origin: with the origin at z = 24 and an eye height of 22, a
    // point at z = 46 is straight ahead. The aim does not follow a target that moves later.
    const Vec3 eye = player->s.origin + Vec3{0, 0, static_cast<float>(player->eye_height)};
    face(player, host::angles_of(point - eye));
}

MoveCommand& Scene::controls(GameEntity* player)
{
    return state_->controls(slot_of(player));
}

void Scene::hold_attack(GameEntity* player, bool held)
{
    // Replaces the whole button field, so any other button that was held is let go.
    controls(player).buttons = held ? BUTTON_ATTACK | BUTTON_ANY : 0;
}

void Scene::tap_attack(GameEntity* player)
{
    // The press has to last through a frame, as commands are sent only there. The release goes out
    // with the next frame, so two taps without a frame between them look like one long press.
    hold_attack(player);
    run_frames();
    hold_attack(player, false);
}

// ---- Entities

GameEntity* Scene::entity(int slot) const
{
    return server().entity(slot);
}

int Scene::slot_of(const GameEntity* ent) const
{
    return server().engine().entities.slot_of(ent);
}

GameEntity* Scene::find(std::string_view classname) const
{
    const std::vector<GameEntity*> found = find_all(classname);
    // With several matches, the one in the lowest slot wins.
    return found.empty() ? nullptr : found.front();
}

GameEntity* Scene::named(std::string_view targetname) const
{
    const std::vector<GameEntity*> found = state_->having(&GameEntity::targetname, targetname);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameEntity*> Scene::find_all(std::string_view classname) const
{
    return state_->having(&GameEntity::classname, classname);
}

int Scene::count(std::string_view classname) const
{
    return static_cast<int>(find_all(classname).size());
}

void Scene::place(GameEntity* ent, Vec3 origin)
{
    // Both origins change together, so the move does not look like a path travelled during the
    // last frame.
    ent->s.origin = ent->s.old_origin = origin;
    ent->velocity = {};
    ent->groundentity = nullptr;
    if (ent->client)
        ent->client->prevvelocity = {}; // or the stop would count as a fall
    // Comes last, because linking files the entity under its current position; without it, traces
    // would still meet it at the old place.
    server().engine().world.links.link(slot_of(ent));
}

// ---- What the engine was told

void Scene::clear_records()
{
    server().engine().recorder.clear();
}

const host::Recorder& Scene::records() const
{
    return server().engine().recorder;
}

std::string Scene::console() const
{
    return text_of(records().prints, [](const host::Print& print) { return print.shows_on_console(); });
}

std::string Scene::broadcasts() const
{
    return text_of(records().prints,
                   [](const host::Print& print) { return print.kind == host::PrintKind::BROADCAST; });
}

std::string Scene::printed_to(const GameEntity* player) const
{
    // Broadcasts count for every player, even those recorded before this one joined. Centered
    // prints are left to last_centered.
    return text_of(records().prints, [&](const host::Print& print) {
        return print.kind == host::PrintKind::BROADCAST ||
               (print.kind == host::PrintKind::PLAYER && print.player == slot_of(player));
    });
}

std::string Scene::last_centered(const GameEntity* player) const
{
    const auto prints = those_of(records().prints, [&](const host::Print& print) {
        return print.kind == host::PrintKind::CENTER && print.player == slot_of(player);
    });
    return prints.empty() ? "" : prints.back().text;
}

std::string Scene::queued_commands() const
{
    std::string text;
    for (const std::string& queued : records().commands)
        text += queued;
    return text;
}

std::vector<host::Sound> Scene::sounds(std::string_view name) const
{
    return those_of(records().sounds, [&](const host::Sound& sound) { return sound.name == name; });
}

int Scene::count_sounds(std::string_view name) const
{
    return static_cast<int>(sounds(name).size());
}

std::vector<int> Scene::events(const GameEntity* ent) const
{
    std::vector<int> found;
    for (const host::Event& event : records().events) {
        if (event.entity == slot_of(ent))
            found.push_back(event.event);
    }
    return found;
}

std::vector<host::Message> Scene::messages(int kind) const
{
    return those_of(records().messages, [&](const host::Message& message) { return message.kind() == kind; });
}

std::vector<host::Message> Scene::messages_to(const GameEntity* player, int kind) const
{
    // Finds only messages addressed to this one slot.
    return those_of(messages(kind),
                    [&](const host::Message& message) { return message.player == slot_of(player); });
}

std::vector<host::Message> Scene::temp_entities(int kind) const
{
    // Byte 0 is the message's kind, so the kind of temporary entity is in byte 1.
    return those_of(messages(MSG_TEMP_ENTITY),
                    [&](const host::Message& message) { return message.byte(1) == kind; });
}

int Scene::count_temp_entities(int kind) const
{
    return static_cast<int>(temp_entities(kind).size());
}

std::string Scene::last_layout(const GameEntity* player) const
{
    const std::vector<host::Message> layouts = messages_to(player, MSG_LAYOUT);
    // The text starts after the kind byte. An empty result can mean no layout or an empty one.
    return layouts.empty() ? "" : layouts.back().text(1);
}

std::string Scene::stuffed_to(const GameEntity* player) const
{
    std::string text;
    for (const host::Message& message : messages_to(player, MSG_STUFF_TEXT))
        text += message.text(1);
    return text;
}

// ---- What the engine knows now

std::string Scene::config_string(int index) const
{
    return server().engine().config.get(index);
}

std::string Scene::model_name(int index) const
{
    return server().engine().config.name_of(host::Asset::MODEL, index);
}

std::string Scene::sound_name(int index) const
{
    return server().engine().config.name_of(host::Asset::SOUND, index);
}

std::string Scene::image_name(int index) const
{
    return server().engine().config.name_of(host::Asset::IMAGE, index);
}

bool Scene::portal_is_open(int portal) const
{
    return server().engine().world.open_portals.contains(portal);
}

// ---- Files

std::string Scene::path_of(const std::string& name) const
{
    // The same folder that the game is given through basedir and game, so tests and game share
    // files.
    return (state_->directory.path / GAME_FOLDER / name).string();
}

void Scene::write_file(const std::string& name, std::string_view contents)
{
    host::write_file(path_of(name), contents);
}

std::string Scene::read_file(const std::string& name) const
{
    // A file that cannot be read gives the same empty string as an empty file.
    return host::read_file(path_of(name)).value_or("");
}
