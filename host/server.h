// The stand-in engine as its users see it: it starts games and maps, runs frames and admits clients.
// Any call may throw FatalError, after which the server is good only for a new game or a load.
// There can be one server at a time.
#pragma once

#include "host/engine.h"
#include "host/fatal_error.h"
#include "host/save_folder.h"

namespace host {

constexpr int FRAME_MSEC = 100;

using GetGameApi = GameExports* (*)(const EngineImports*);

struct ServerOptions {
    // The text of the map with this name, or nothing when there is none.
    std::function<std::optional<std::string>(const std::string& name)> find_map;

    // Where saved games go, one folder each. Without it nothing is saved, and visited maps start afresh.
    std::filesystem::path save_directory;

    // Lets a map name more models, sounds and pictures than an engine's tables hold.
    bool unlimited_assets = false;

    // Saves in deathmatch too, as an engine may that lets its operator save any game.
    bool saves_in_deathmatch = false;
};

struct Admission {
    int slot = 0;        // the client's entity, or 0 when it was refused
    std::string refusal; // the game's "rejmsg"
};

class Server {
public:
    Server(GetGameApi get_game_api, ServerOptions initial_options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    ServerOptions options; // a change holds from the next map on

    Engine& engine() { return engine_; }
    const GameExports& game() const { return game_; }
    GameEntity* entity(int slot) const { return engine_.entities[slot]; }
    const std::string& map_name() const { return map_name_; } // "" while no map runs
    int maps_started() const { return maps_started_; }

    // Runs console text: set NAME VALUE, NAME VALUE, exec FILE, map, gamemap, save, load and sv.
    void execute(std::string_view text);

    // Both take "[CINEMATIC+][*]MAP[$SPAWNPOINT]", where the star forgets the visited maps. A new game makes
    // the clients connect again; a map change only makes them begin again.
    void new_game(std::string_view destination);
    void change_map(std::string_view destination);

    // Outside deathmatch every map change also saves the game as "auto".
    void save(const std::string& name);
    void load(const std::string& name);

    // The clients stay, and connect to the next game, unless they are forgotten.
    void shut_down();
    void forget_clients() { clients_.clear(); }

    // One frame of the game, then the commands that it queued.
    void run_frame();

    // The steps of a client. User info reads "\name\Ada\skin\female/athena"; a local "ip" is added if absent.
    Admission connect(std::string_view userinfo);
    void begin(int slot);
    void change_userinfo(int slot, std::string_view userinfo);
    void command(int slot, std::string_view line);
    void think(int slot, MoveCommand cmd);
    void disconnect(int slot);

    bool is_connected(int slot) const { return clients_.contains(slot); }
    bool has_begun(int slot) const { return is_connected(slot) && clients_.at(slot).has_begun; }
    const std::string& userinfo(int slot) const { return clients_.at(slot).userinfo; }

    // Runs any code of the game under the rules of an entry point.
    void call(const std::function<void()>& code);

private:
    struct Client {
        std::string userinfo;
        bool has_begun = false;
    };

    void run_command(const Command& command, int depth);
    void run_script(const std::string& file, int depth);
    void print(const std::string& text);
    void require_map() const;

    Map read_map(const std::string& name) const;
    void init_game();
    void spawn_map(Map map, const std::string& name, const std::string& spawn_point);
    void step();

    bool keeps_saves() const;
    SaveFolder save_folder(const std::string& name) const;
    SaveFolder visited_maps() const;
    void write_level();
    void write_level_without_players();
    void write_game(const std::string& name, bool autosave);

    Admission admit(int slot, std::string_view userinfo);
    void readmit_clients();
    void begin_clients_again();

    GameExports& game_;
    Engine engine_;
    bool game_is_running_ = false;
    std::string map_name_;
    std::string spawn_point_;
    int maps_started_ = 0;
    std::map<int, Client> clients_; // by slot
};

} // namespace host
