// The server's games, maps, frames and saves. Its clients and its console have files of their own.
#include "host/server.h"

#include "host/files.h"
#include "host/game_call.h"
#include "host/services.h"

#include <utility>

namespace host {
namespace {

// Drives the game library through its entry points and keeps visited levels and saves on disk
// between them. new_game, change_map and load each read their map before they alter anything, then
// go through spawn_map, which starts the map afresh or lays a visited level over it. The entry
// points are reached through call, which insists on an empty message draft before and after.
// map_name_ marks a running map: it is empty during a spawn and set only at its end, so a failed
// spawn leaves no map running.
constexpr int MAX_CLIENTS = 256;
constexpr int SETTLING_FRAMES = 2; // let a new map's entities find each other and drop to the floor

struct Destination {
    std::string map;
    std::string spawn_point;
    bool starts_unit = false;
};

// "intro.cin+*base1$left" loses everything up to its last plus, then the star, and gives map
// "base1", spawn point "left" and starts_unit true. A star before the cinematic counts as well.
Destination parse_destination(std::string_view text)
{
    Destination destination;
    if (const std::size_t plus = text.rfind('+'); plus != text.npos) {
        destination.starts_unit = text.starts_with('*');
        text.remove_prefix(plus + 1);
    }
    if (text.starts_with('*')) {
        destination.starts_unit = true;
        text.remove_prefix(1);
    }
    const std::size_t dollar = text.find('$');
    // Without a dollar the length is npos, which takes the whole text.
    destination.map = text.substr(0, dollar);
    if (dollar != text.npos)
        destination.spawn_point = text.substr(dollar + 1);
    return destination;
}

// Runs in the constructor's initializer list, before bind_services has set an engine. get_game_api
// can take the table of services, but can't use them yet.
GameExports& bind_game(GetGameApi get_game_api)
{
    GameExports* game = get_game_api(&services());
    if (!game)
        throw FatalError("The game library handed out no table");
    // Checked before any other member is used, since a table of another version may be laid out
    // differently.
    if (game->apiversion != GAME_API_VERSION)
        throw FatalError("The game library has version " + std::to_string(game->apiversion));
    return *game;
}

} // namespace

Server::Server(GetGameApi get_game_api, ServerOptions initial_options)
    : options(std::move(initial_options)), game_(bind_game(get_game_api)), engine_(game_)
{
    bind_services(&engine_);
    engine_.variables.declare("basedir", ".", CVARFLAG_NOSET);
    engine_.variables.declare("gamedir", "baseq2", CVARFLAG_SERVERINFO | CVARFLAG_NOSET);
    engine_.variables.declare("game", "", CVARFLAG_SERVERINFO | CVARFLAG_LATCH);
}

Server::~Server()
{
    try {
        // A destructor must not let an exception out, so a failing Shutdown is only printed. The
        // services stay bound until afterwards because Shutdown may still call them.
        shut_down();
    } catch (const FatalError& error) {
        print(std::string(error.what()) + "\n");
    }
    bind_services(nullptr);
}

// Bytes written outside an entry point (by a test that calls the game directly) are caught at the next one,
// which would otherwise send them as the head of its own message.
void Server::call(const std::function<void()>& code)
{
    const auto require_no_draft = [&] {
        if (!engine_.draft.empty()) {
            throw FatalError("A message of kind " + std::to_string(engine_.draft.values().front().number) +
                             " was written but not sent");
        }
    };
    try {
        require_no_draft();
        call_game(code);
        require_no_draft();
    } catch (const FatalError&) {
        // Leftovers would make the next call fail too, such as the Shutdown at the start of a new
        // game.
        engine_.draft.clear();
        throw;
    }
}

void Server::require_map() const
{
    if (map_name_.empty())
        throw FatalError("No map is running");
}

void Server::new_game(std::string_view destination)
{
    const Destination to = parse_destination(destination);
    // A map that can't be found throws here, before the running game is touched.
    Map map = read_map(to.map);
    shut_down();
    init_game();
    // Asked after init_game, because the game's Init can declare or change deathmatch.
    if (keeps_saves())
        visited_maps().forget_levels();
    spawn_map(std::move(map), to.map, to.spawn_point);
    readmit_clients();
}

void Server::change_map(std::string_view destination)
{
    if (map_name_.empty())
        return new_game(destination);

    const Destination to = parse_destination(destination);
    Map map = read_map(to.map);
    // This has to precede spawn_map, which clears the config strings and has the game replace its
    // entities. After a star the map being left isn't written either.
    if (keeps_saves() && to.starts_unit)
        visited_maps().forget_levels();
    else if (keeps_saves())
        write_level_without_players();
    spawn_map(std::move(map), to.map, to.spawn_point);
    // Follows spawn_map so that the save names the new map. write_level hasn't run for that map,
    // so loading "auto" spawns it afresh or uses the level of an earlier visit.
    if (keeps_saves())
        write_game("auto", true);
    begin_clients_again();
}

void Server::shut_down()
{
    map_name_.clear();
    // The flag falls before the call. If Shutdown throws, the next shut_down skips it and gets on
    // with the clearing below.
    if (std::exchange(game_is_running_, false))
        call(game_.Shutdown);
    engine_.world.links.clear();
    engine_.variables.stop_latching();
    engine_.queued_text.clear();
}

Map Server::read_map(const std::string& name) const
{
    // A name that isn't plain never reaches find_map and is reported like a missing map.
    const std::optional<std::string> text = is_plain_name(name) ? options.find_map(name) : std::nullopt;
    if (!text)
        throw FatalError("Couldn't find the map \"" + name + "\"");
    return parse_map(*text);
}

void Server::init_game()
{
    Variables& variables = engine_.variables;
    if (const std::string game = variables.text("game"); !game.empty())
        variables.force("gamedir", game);

    // Set before Init, so that a game whose Init fails halfway still gets its Shutdown.
    game_is_running_ = true;
    call(game_.Init);
    variables.start_latching();

    const float max_clients = variables.declare("maxclients", "1", CVARFLAG_LATCH).value;
    // Written as a negated range so that NaN is refused too. 256 passes, 257 and 0.5 fail, and 1.9
    // is cut to one client.
    if (!(max_clients >= 1 && max_clients <= MAX_CLIENTS))
        throw FatalError("maxclients must be from 1 to " + std::to_string(MAX_CLIENTS));
    engine_.max_clients = static_cast<int>(max_clients);
}

void Server::spawn_map(Map map, const std::string& name, const std::string& spawn_point)
{
    ConfigStrings& config = engine_.config;
    config.clear();
    config.limit_assets = !options.unlimited_assets;
    config.index_of(Asset::MODEL, "maps/" + name);
    // A map with three models registers "*1" and "*2" here. Model 0 is the world, already entered
    // under "maps/". set_model later finds a brush model by its index.
    for (std::size_t number = 1; number < map.models.size(); ++number)
        config.index_of(Asset::MODEL, '*' + std::to_string(number));
    // Only the models are moved away; the entity text is still needed below.
    engine_.world.reset(std::move(map.models));

    map_name_.clear();
    call([&] { game_.SpawnEntities(name.c_str(), map.entity_text.c_str(), spawn_point.c_str()); });
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        step();

    if (keeps_saves() && visited_maps().has_level(name)) {
        // The saved config strings go in first, so that ReadLevel meets the indices it was saved
        // with. The links of the fresh entities are dropped because ReadLevel replaces what their
        // slots hold.
        config.restore(visited_maps().read_config(name));
        engine_.world.links.clear();
        const std::string file = visited_maps().level_file(name);
        call([&] { game_.ReadLevel(file.c_str()); });
    }
    map_name_ = name;
    spawn_point_ = spawn_point;
    ++maps_started_;
}

void Server::step()
{
    call(game_.RunFrame);
    for (int slot = 0; slot < engine_.entities.size(); ++slot) {
        EntityState& state = head_of(entity(slot)).s;
        if (state.event && engine_.recorder.enabled)
            engine_.recorder.events.push_back({slot, state.event});
        // Zeroed even when nothing is recorded, or a later frame could report the same event
        // again.
        state.event = 0;
    }
}

void Server::run_frame()
{
    require_map();
    step();
    // The queue is emptied before its text runs, so whatever these commands make the game queue
    // waits for the next frame.
    execute(std::exchange(engine_.queued_text, {}));
}

bool Server::keeps_saves() const
{
    const ConsoleVar* deathmatch = engine_.variables.find("deathmatch");
    // A deathmatch variable that doesn't exist counts as off.
    return !options.save_directory.empty() &&
           (options.saves_in_deathmatch || !(deathmatch && deathmatch->value != 0));
}

SaveFolder Server::save_folder(const std::string& name) const
{
    if (!is_plain_name(name))
        throw FatalError("Bad name of a saved game \"" + name + "\"");
    return SaveFolder(options.save_directory / name);
}

// No saved game can have this name.
SaveFolder Server::visited_maps() const
{
    return SaveFolder(options.save_directory / ".visited");
}

void Server::write_level()
{
    visited_maps().write_config(map_name_, engine_.config.snapshot());
    const std::string file = visited_maps().level_file(map_name_);
    call([&] { game_.WriteLevel(file.c_str()); });
}

// Players who come back to a map enter at a spawn spot, not where they left it.
void Server::write_level_without_players()
{
    std::vector<Bool32> in_use;
    // The players are hidden only while the level is written; they live on in the next map.
    for (int slot = 1; slot <= engine_.max_clients; ++slot)
        in_use.push_back(std::exchange(head_of(entity(slot)).inuse, false));
    write_level();
    for (int slot = 1; slot <= engine_.max_clients; ++slot)
        head_of(entity(slot)).inuse = in_use[slot - 1];
}

// The game's file first: when the game fails to write it, the earlier save of this name is left as it was.
void Server::write_game(const std::string& name, bool autosave)
{
    const SaveFolder folder = save_folder(name);
    folder.create();
    const std::string file = folder.game_file();
    call([&] { game_.WriteGame(file.c_str(), autosave); });
    folder.copy_levels_from(visited_maps());
    folder.write_server({map_name_, spawn_point_, engine_.variables.latched_values()});
}

void Server::save(const std::string& name)
{
    require_map();
    if (!keeps_saves())
        return print("Can't save in deathmatch or without a save directory.\n");
    // Comes first because write_game copies the visited maps, which must include the current one.
    write_level();
    write_game(name, false);
}

void Server::load(const std::string& name)
{
    if (options.save_directory.empty())
        return print("Can't load without a save directory.\n");

    const SaveFolder folder = save_folder(name);
    const SavedServer saved = folder.read_server();
    Map map = read_map(saved.map);
    shut_down();
    // The values must be in place before init_game, whose Init and client limit depend on them.
    for (const auto& [variable, value] : saved.variables)
        engine_.variables.force(variable, value);
    // spawn_map looks for the saved level among the visited maps, so they are filled before it
    // runs.
    visited_maps().copy_levels_from(folder);

    init_game();
    const std::string file = folder.game_file();
    call([&] { game_.ReadGame(file.c_str()); });
    spawn_map(std::move(map), saved.map, saved.spawn_point);
    readmit_clients();
}

} // namespace host
