// The fixture of all game tests: the real game, in-process, in the stand-in engine.
//
//     using Doors = Scene;
//
//     TEST_F(Doors, OpenForAPlayerWhoWalksUp)
//     {
//         set("deathmatch", "1");
//         start(R"(
//             brush     -300 -300 0   -100 -100 64   water
//             model 1   200 -32 0   208 32 96
//             { classname func_door model *1 angle -1 wait -1 }
//             { classname item_health origin "400 0 16" }
//         )");
//         GameEntity* ada = join("Ada");
//         controls(ada).forwardmove = 400;
//         ASSERT_TRUE(run_until([&] { return ada->s.origin.x > 300; }));
//         EXPECT_TRUE(is_near(find("func_door")->s.origin, {0, 0, 88}));
//         EXPECT_EQ(count_sounds("doors/dr1_strt.wav"), 1);
//     }
//
// The map is a closed room, x and y from -2048 to 2048, with its floor at z = 0 and its ceiling at 1024.
// The text adds to it: first brushes, one a line, then entities.
//
//     brush     X Y Z  X Y Z  [WORD...]     the lowest and the highest corner of a box of the world
//     model N   X Y Z  X Y Z  [WORD...]     a box of the inline model "*N", relative to its entity's origin
//     words:    water slime lava window playerclip monsterclip sky warp (and more in host/map.h)
//               slope NX NY NZ  X Y Z       cuts the box along a plane: its normal and a point on it
//
// A worldspawn is added unless the text has one (as its first entity), and an info_player_start at
// (-1536, -1536, 24), out of the way of what a test sets up, unless it has some "info_player_". An inline
// model's box is exactly that of its brushes. A trace stops 1/32 before what it hits, to touch is not to be
// inside, and absmin and absmax have a margin of 1.
//
// A test may call the game's functions directly. A fatal error, or a breach of the engine's rules (see
// host/services.cpp), is thrown as host::FatalError and fails the test, unless fatal_error() expects it.
// rand() is seeded alike for every test. CTest gives each test a process; a test program run by hand does
// not.
#pragma once

#include "game/engine/presentation.h"
#include "game/records/client.h"
#include "game/records/entity.h"
#include "host/recorder.h"
#include "tests/support/checks.h"

namespace host {
class Server;
}

class Scene : public testing::Test {
public:
    static constexpr float STANDING_Z = 24; // the origin of a player on the floor

    Scene();
    ~Scene() override;

    // ---- The server

    // Takes effect at once, for latched variables too. The mode of the game is set before start().
    void set(const std::string& variable, const std::string& value);
    std::string variable(const std::string& name) const;

    // Starts a new game on this map and runs its first two frames, so the level time is then 0.2. Players of
    // an earlier start() are gone and the records are cleared, but variables and files stay.
    void start(std::string_view text = "", const std::string& map_name = "test");

    // A map for "gamemap" to lead to. Any other name leads to an empty room.
    void add_map(const std::string& name, std::string_view text);
    std::string map_name() const;

    // Types on the server's console: "sv addip 10.0.0.1", "gamemap next$spot", "save a", "load a".
    void execute(std::string_view text);

    // Call these before start(). Saves go to the game directory: "save/NAME/game.sav" and
    // "save/NAME/levels/MAP.sav". A load moves the entities, so ask for them again afterwards.
    void enable_saves();
    void lift_asset_limit(); // for maps with more than 255 sounds or models

    // The message of the fatal error that the action ends in, or "" when there is none.
    std::string fatal_error(const std::function<void()>& action);

    // For all else (include host/server.h), such as the steps of a connection one by one.
    host::Server& server() const;

    // ---- Time. Before every frame each player's controls go through ClientThink, as four commands of 25 ms.

    void run_frames(int frames = 1);
    void run_seconds(float seconds);

    // Asks before the first frame and after each. False when the time ran out.
    [[nodiscard]] bool run_until(const std::function<bool()>& done, float max_seconds = 10);

    // ---- Players

    // Connects and begins, with more user info if given: "\\spectator\\1", "\\skin\\female/jezebel". If the
    // map has spawn spots of its own, or after a load, the player stays where the game put it. Otherwise the
    // first stands at (0, 0, 24), the second at (0, -128, 24) and so on, looking along +x. Throws if refused.
    GameEntity* join(const std::string& name, std::string_view userinfo = "");
    GameEntity* join_at(const std::string& name, Vec3 origin, std::string_view userinfo = "");

    // Tries to connect, and leaves again if admitted. The game's reason, or "" when there was no refusal.
    std::string refusal(std::string_view userinfo);

    // Replaces or adds these keys, and keeps the others.
    void change_userinfo(GameEntity* player, std::string_view userinfo);
    void leave(GameEntity* player);

    // Sends a console command: "use Shotgun".
    void command(GameEntity* player, std::string_view line);

    // Turns the player at once: to view angles, or so that its eye looks at a point.
    void face(GameEntity* player, Vec3 angles);
    void aim_at(GameEntity* player, Vec3 point);

    // What the player holds until it is changed: buttons, forwardmove and sidemove (400 runs; positive is to
    // the right), upmove (positive jumps, negative ducks) and lightlevel (128 at first).
    MoveCommand& controls(GameEntity* player);
    void hold_attack(GameEntity* player, bool held = true);
    void tap_attack(GameEntity* player); // holds it for one frame, which it runs

    // ---- Entities. Only those in use are found.

    GameEntity* entity(int slot) const; // 0 is the world and 1 the first player
    int slot_of(const GameEntity* ent) const;
    GameEntity* find(std::string_view classname) const;   // the first, or null
    GameEntity* named(std::string_view targetname) const; // the first, or null
    std::vector<GameEntity*> find_all(std::string_view classname) const;
    int count(std::string_view classname) const;

    // Moves any entity there, stops it and links it.
    void place(GameEntity* ent, Vec3 origin);

    // ---- What the engine was told since start() or clear_records()

    void clear_records();
    const host::Recorder& records() const; // the prints, sounds, events, messages and commands in full

    std::string console() const;                               // all text there, broadcasts included
    std::string broadcasts() const;                            // all text of bprintf
    std::string printed_to(const GameEntity* player) const;    // all text of cprintf to it, and broadcasts
    std::string last_centered(const GameEntity* player) const; // the last centerprintf, or ""
    std::string queued_commands() const;                       // all text of AddCommandString

    std::vector<host::Sound> sounds(std::string_view name) const;
    int count_sounds(std::string_view name) const;

    // The engine clears s.event after every frame. These are the values that it found there.
    std::vector<int> events(const GameEntity* ent) const;

    // By their MSG_ kind byte. Values are read by index, that byte being 0: message.byte(1),
    // message.position(2).
    std::vector<host::Message> messages(int kind) const;
    std::vector<host::Message> messages_to(const GameEntity* player, int kind) const;
    std::vector<host::Message> temp_entities(int kind) const; // their data begins at index 2
    int count_temp_entities(int kind) const;
    std::string last_layout(const GameEntity* player) const; // or ""
    std::string stuffed_to(const GameEntity* player) const;  // all commands sent for its console

    // ---- What the engine knows now

    std::string config_string(int index) const;
    std::string model_name(int index) const; // each "" for 0
    std::string sound_name(int index) const;
    std::string image_name(int index) const;
    bool portal_is_open(int portal) const;

    // ---- Files. The game directory is a temporary one, both "velkor" in the working directory (the
    // variable "game") and basedir/gamedir. Names are relative to it.

    std::string path_of(const std::string& name) const;
    void write_file(const std::string& name, std::string_view contents);
    std::string read_file(const std::string& name) const; // "" when there is none

private:
    struct State;
    std::unique_ptr<State> state_;
};
