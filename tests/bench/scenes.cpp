// The named scenes. Each is one game from a fixed seed, set up and settled, then a fixed number of frames.
//
// A busy machine stops the program now and then, which would show as a slow frame of the game. So each scene
// is played ROUNDS times, which is the same game every time (checked by the number of service calls in
// every frame), and each frame counts at the least that it cost in any round. The Time that Google
// Benchmark reports is the module's own (stage.cpp), its CPU that of the whole program with the stand-in
// engine. The counters say the rest: the median and the worst frame, the service calls of a frame and the
// clock's share taken off it, and the blocks that the game took in all the frames of the last round, those
// that settle the scene included (heap: by its own code; tagged: through TagMalloc).
//
// The clock's share is measured in a loop of empty calls, where no work of the game hides the time that a
// reading of the clock takes, so it is likely more than a frame's share and the module's time rather too
// low than too high. The counters "with_clock" leave the share in, which is surely too high: the module's
// own time lies between the two.
#include "game/core/cvars.h"
#include "game/engine/presentation.h"
#include "game/items/fire.h"
#include "game/records/client.h"
#include "game/records/globals.h"
#include "game/records/item.h"
#include "tests/bench/stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

namespace {

constexpr int FRAMES = 300;         // 30 seconds of play
constexpr int ROUNDS = 5;           // of each scene
constexpr int SETTLING_FRAMES = 30; // before measuring: weapons come up, monsters wake
constexpr float FLOOR_Z = 24;       // the origin of a player or a monster on the floor
constexpr float ITEM_SPACING = 96;  // apart, on a grid
constexpr float MONSTER_SPACING = 80;

double median_of(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double worst_of(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

// Each frame at the least that it took in any round.
class LeastByFrame {
public:
    void add(int round, int frame, double ms)
    {
        if (round == 0)
            ms_.push_back(ms);
        else
            ms_[static_cast<std::size_t>(frame)] = std::min(ms_[static_cast<std::size_t>(frame)], ms);
    }

    const std::vector<double>& ms() const { return ms_; }

private:
    std::vector<double> ms_; // by frame
};

// The frames of the rounds of a scene.
struct Series {
    LeastByFrame least;
    LeastByFrame least_with_clock;
    std::vector<std::uint64_t> service_calls; // by frame
    Cost last_round;
    bool is_same_game = true;
    std::unique_ptr<Stage> last_stage; // as the last round left it

    void add(int round, int frame, const Cost& cost)
    {
        least.add(round, frame, cost.module_ms);
        least_with_clock.add(round, frame, cost.module_ms + cost.clock_ms);
        if (round == 0)
            service_calls.push_back(cost.service_calls);
        else
            is_same_game =
                is_same_game && service_calls[static_cast<std::size_t>(frame)] == cost.service_calls;
        if (round == ROUNDS - 1)
            last_round += cost;
    }

    double median_ms() const { return median_of(least.ms()); }
    double median_with_clock_ms() const { return median_of(least_with_clock.ms()); }
    double worst_ms() const { return worst_of(least.ms()); }

    void report(benchmark::State& state) const
    {
        state.counters["median_us"] = median_ms() * 1000;
        state.counters["worst_us"] = worst_ms() * 1000;
        state.counters["median_with_clock_us"] = median_with_clock_ms() * 1000;
        state.counters["worst_with_clock_us"] = worst_of(least_with_clock.ms()) * 1000;
        const double calls_a_frame =
            static_cast<double>(last_round.service_calls) / static_cast<double>(least.ms().size());
        state.counters["calls/frame"] = calls_a_frame;
        state.counters["clock_us/frame"] = // taken off each frame
            last_round.clock_ms * 1000 / static_cast<double>(least.ms().size());
        state.counters["heap_allocs"] = static_cast<double>(last_stage->all_frames().heap_allocations);
        state.counters["tagged_allocs"] = static_cast<double>(last_stage->all_frames().tagged_allocations);
        state.counters["same_game"] = is_same_game ? 1 : 0;
    }
};

using SetUp = std::function<void(Stage&)>;

using AfterFrame = std::function<void(Stage&, int round, int frame)>;

// Plays the rounds; the last one runs under Google Benchmark's loop, one frame an iteration.
Series play(benchmark::State& state, const SetUp& set_up, const AfterFrame& after_frame = {})
{
    const int frames = static_cast<int>(state.max_iterations);
    Series series;
    for (int round = 0; round < ROUNDS - 1; ++round) {
        Stage stage;
        set_up(stage);
        for (int frame = 0; frame < frames; ++frame) {
            series.add(round, frame, stage.run_frame());
            if (after_frame)
                after_frame(stage, round, frame);
        }
    }
    series.last_stage = std::make_unique<Stage>();
    Stage& stage = *series.last_stage;
    set_up(stage);
    int frame = 0;
    for (auto _ : state) {
        series.add(ROUNDS - 1, frame, stage.run_frame());
        state.SetIterationTime(series.least.ms()[static_cast<std::size_t>(frame)] / 1000);
        if (after_frame)
            after_frame(stage, ROUNDS - 1, frame);
        ++frame;
    }
    series.report(state);
    return series;
}

// Points on a grid, nearest to the centre first, none nearer than `clear` to it.
std::vector<Vec3> grid_around(Vec3 centre, float spacing, float clear, int count)
{
    std::vector<Vec3> points;
    const int reach = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)) + clear / spacing)) + 1;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Vec3 offset{static_cast<float>(column) * spacing, static_cast<float>(row) * spacing, 0};
            if (VectorLength(offset) >= clear)
                points.push_back(centre + offset);
        }
    }
    std::ranges::stable_sort(points, {}, [&](Vec3 point) { return VectorLength(point - centre); });
    points.resize(static_cast<std::size_t>(count));
    return points;
}

float yaw_towards(Vec3 from, Vec3 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

bool is_monster(const GameEntity& ent)
{
    return ent.svflags & SVFLAG_MONSTER;
}

bool is_live_monster(const GameEntity& ent)
{
    return is_monster(ent) && ent.health > 0;
}

// ---- 1,000 entities at rest

constexpr int RESTING_ENTITIES = 1000;

// Things that lie still once they have dropped to the floor.
constexpr std::string_view RESTING_KINDS[] = {"item_health", "ammo_bullets", "weapon_railgun",
                                              "item_armor_shard", "misc_explobox"};

std::string resting_entities()
{
    std::string text;
    const std::vector<Vec3> spots = grid_around({0, 0, FLOOR_Z}, ITEM_SPACING, 0, RESTING_ENTITIES);
    for (std::size_t index = 0; index < spots.size(); ++index)
        text += entity_line(RESTING_KINDS[index % std::size(RESTING_KINDS)], spots[index]);
    return text;
}

// The least that a frame does with each record: it skips those not in use, keeps the origin as the old one,
// sees whether the ground has moved since it was found, and whether a think is due.
double bare_pass_ms(const Stage& stage)
{
    const auto start = std::chrono::steady_clock::now();
    int due = 0;
    for (int slot = 0; slot < stage.entity_slots(); ++slot) {
        GameEntity* ent = stage.entity(slot);
        if (!ent->inuse)
            continue;
        ent->s.old_origin = ent->s.origin;
        due += ent->groundentity && ent->groundentity->linkcount != ent->ground_linkcount ? 1 : 0;
        due += ent->think_time > 0 && ent->think_time <= level.level_time ? 1 : 0;
    }
    benchmark::DoNotOptimize(due);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The bare pass after each frame, counted at its least over the rounds as the frames are.
void entities_at_rest(benchmark::State& state)
{
    LeastByFrame bare;
    const Series series = play(
        state,
        [](Stage& set) {
            set.start(resting_entities());
            set.run_frames(SETTLING_FRAMES);
        },
        [&](Stage& played, int round, int frame) { bare.add(round, frame, bare_pass_ms(played)); });
    const double bare_median_ms = median_of(bare.ms());
    state.counters["entities"] = series.last_stage->entities_in_use();
    state.counters["bare_us"] = bare_median_ms * 1000;
    state.counters["x_bare"] = series.median_ms() / bare_median_ms;
}

// ---- 16 players, all firing

constexpr const char* FIRING_WEAPONS[] = {
    "Shotgun",      "Super Shotgun", "Machinegun",    "Chaingun",      "Grenade Launcher", "Rocket Launcher",
    "HyperBlaster", "Railgun",       "BFG10K",        "FlameThrower",  "Nailgun",          "Pulse Rifle",
    "Plasma Gun",   "Freezegun",     "Lightning Gun", "Homing Rockets"};

constexpr float RING_RADIUS = 640;

// In a ring, each aiming at the one across from it, in god mode so that the ring stays whole, and with
// ammunition that lasts, so that each fires the weapon that it chose to the end.
void set_up_firing_ring(Stage& stage)
{
    stage.set("deathmatch", "1");
    stage.set("dmflags", std::to_string(DMFLAG_INFINITE_AMMO));
    stage.set("maxclients", "16");
    stage.set("cheats", "1");
    stage.start("");
    const int players = static_cast<int>(std::size(FIRING_WEAPONS));
    for (int index = 0; index < players; ++index) {
        const float turn =
            2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(players);
        const Vec3 spot{RING_RADIUS * std::cos(turn), RING_RADIUS * std::sin(turn), FLOOR_Z};
        const int slot =
            stage.join("Player" + std::to_string(index + 1), spot, -spot + Vec3{0, 0, 2 * FLOOR_Z});
        stage.command(slot, "god");
        stage.command(slot, "give all");
        stage.command(slot, std::string("use ") + FIRING_WEAPONS[index]);
        stage.hold_attack(slot);
    }
    stage.run_frames(SETTLING_FRAMES);
}

void players_firing(benchmark::State& state)
{
    const Series series = play(state, set_up_firing_ring);
    const Stage& stage = *series.last_stage;
    state.counters["entities"] = stage.entities_in_use();
    int still_holding = 0; // the weapon that the player chose
    for (int slot = 1; slot <= static_cast<int>(std::size(FIRING_WEAPONS)); ++slot) {
        const ItemDef* weapon = stage.entity(slot)->client->pers.weapon;
        still_holding += weapon && std::string_view(weapon->display_name) == FIRING_WEAPONS[slot - 1] ? 1 : 0;
    }
    state.counters["still_holding"] = still_holding;
}

// ---- Monsters fighting 4 players

constexpr std::string_view FIGHTING_KINDS[] = {
    "monster_soldier_light", "monster_soldier", "monster_soldier_ss", "monster_infantry",
    "monster_gunner",        "monster_berserk", "monster_gladiator",  "monster_chick",
    "monster_mutant",        "monster_parasite"};

constexpr Vec3 ARENA_CENTRE{0, 0, FLOOR_Z};
constexpr float ARENA_CLEAR = 320; // between the players and the nearest monsters

std::string monsters_around(Vec3 centre, int count)
{
    std::string text;
    const std::vector<Vec3> spots = grid_around(centre, MONSTER_SPACING, ARENA_CLEAR, count);
    for (std::size_t index = 0; index < spots.size(); ++index)
        text += entity_line(FIGHTING_KINDS[index % std::size(FIGHTING_KINDS)], spots[index],
                            yaw_towards(spots[index], centre));
    return text;
}

struct Post {
    Vec3 spot;
    Vec3 looking_at;
};

// Four players in coop, in god mode so that the scene goes on. They take the slots 1 to 4.
void coop_of_four(Stage& stage, std::string_view entities, std::span<const Post, 4> posts)
{
    stage.set("coop", "1");
    stage.set("maxclients", "4");
    stage.set("cheats", "1");
    stage.start(entities);
    for (std::size_t index = 0; index < posts.size(); ++index) {
        const int slot =
            stage.join("Player" + std::to_string(index + 1), posts[index].spot, posts[index].looking_at);
        stage.command(slot, "god");
    }
}

// Back to back in the middle, with the monsters all around facing them. Who fights whom after the first
// shots is the monsters' business.
constexpr Post BACK_TO_BACK[] = {{ARENA_CENTRE + Vec3{-64, -64, 0}, ARENA_CENTRE + Vec3{-256, -256, 0}},
                                 {ARENA_CENTRE + Vec3{64, -64, 0}, ARENA_CENTRE + Vec3{256, -256, 0}},
                                 {ARENA_CENTRE + Vec3{-64, 64, 0}, ARENA_CENTRE + Vec3{-256, 256, 0}},
                                 {ARENA_CENTRE + Vec3{64, 64, 0}, ARENA_CENTRE + Vec3{256, 256, 0}}};

struct Medians {
    double least_ms;      // with the clock's share taken off
    double with_clock_ms; // with it left in
};

std::map<int, Medians> median_by_monsters; // for the ratio between the scenes of one run

void monsters_fighting(benchmark::State& state, int monsters)
{
    const Series series = play(state, [&](Stage& set) {
        coop_of_four(set, monsters_around(ARENA_CENTRE, monsters), BACK_TO_BACK);
        // The monsters too, or their crossfire would leave a handful standing within seconds.
        for (int slot = 0; slot < set.entity_slots(); ++slot) {
            if (GameEntity* ent = set.entity(slot); ent->inuse && is_monster(*ent))
                ent->flags |= ENTFLAG_GODMODE;
        }
        set.run_frames(SETTLING_FRAMES);
    });
    median_by_monsters[monsters] = {series.median_ms(), series.median_with_clock_ms()};
    const Stage& stage = *series.last_stage;
    state.counters["monsters_left"] = stage.count(is_live_monster);
    state.counters["infighting"] = stage.count(
        [](const GameEntity& ent) { return is_monster(ent) && ent.enemy && is_monster(*ent.enemy); });
    state.counters["entities"] = stage.entities_in_use();
    if (const auto& [fewer, medians] = *median_by_monsters.begin(); fewer < monsters) {
        state.counters["x_" + std::to_string(fewer)] = series.median_ms() / medians.least_ms;
        state.counters["x_" + std::to_string(fewer) + "_with_clock"] =
            series.median_with_clock_ms() / medians.with_clock_ms;
    }
}

// ---- Napalm and nukes among 100 burning monsters

constexpr int BURNING_MONSTERS = 100;
constexpr Vec3 CROWD_CENTRE{1200, 0, FLOOR_Z};
constexpr float FIRING_LINE_X = -600;
constexpr const char* INCENDIARIES[] = {"Napalm Rockets", "Napalm Grenades", "Nuke", "Napalm Rockets"};

// In a line across the room, each firing straight ahead into the crowd.
constexpr Post FIRING_LINE[] = {{{FIRING_LINE_X, -192, FLOOR_Z}, {CROWD_CENTRE.x, -192, FLOOR_Z}},
                                {{FIRING_LINE_X, -64, FLOOR_Z}, {CROWD_CENTRE.x, -64, FLOOR_Z}},
                                {{FIRING_LINE_X, 64, FLOOR_Z}, {CROWD_CENTRE.x, 64, FLOOR_Z}},
                                {{FIRING_LINE_X, 192, FLOOR_Z}, {CROWD_CENTRE.x, 192, FLOOR_Z}}};

// The monsters are set alight as a flamethrower would, and burn until they die, unless the incendiaries
// are quicker. Returns how many are burning.
int set_up_burning_crowd(Stage& stage)
{
    std::string crowd;
    const std::vector<Vec3> spots = grid_around(CROWD_CENTRE, MONSTER_SPACING, 0, BURNING_MONSTERS);
    for (std::size_t index = 0; index < spots.size(); ++index)
        crowd += entity_line(FIGHTING_KINDS[index % std::size(FIGHTING_KINDS)], spots[index], 180);
    coop_of_four(stage, crowd, FIRING_LINE);
    for (int slot = 1; slot <= 4; ++slot) {
        stage.command(slot, "give all");
        stage.command(slot, std::string("use ") + INCENDIARIES[slot - 1]);
        stage.hold_attack(slot);
    }
    stage.server().call([&] {
        for (int slot = 0; slot < stage.entity_slots(); ++slot) {
            if (GameEntity* ent = stage.entity(slot); ent->inuse && is_monster(*ent))
                FYR_Ignite(ent, stage.entity(1), ent->s.origin);
        }
    });
    return stage.count([](const GameEntity& ent) { return ent.burn_until > level.level_time; });
}

void napalm_and_nukes(benchmark::State& state)
{
    int burning = 0;
    const Series series = play(state, [&](Stage& stage) {
        burning = set_up_burning_crowd(stage);
        // What the engine is told costs the module nothing, and shows that the nukes went off.
        stage.server().engine().recorder.enabled = true;
    });
    state.counters["burning"] = burning;
    state.counters["monsters_left"] = series.last_stage->count(is_live_monster);
    state.counters["nukes"] = static_cast<double>(std::ranges::count_if(
        series.last_stage->server().engine().recorder.messages, [](const host::Message& message) {
            return message.kind() == MSG_TEMP_ENTITY && message.byte(1) == TEMP_NUKE_FIREBALL;
        }));
    state.counters["worst_frame"] = // counted from the first, in which the crowd catches fire
        static_cast<double>(std::ranges::max_element(series.least.ms()) - series.least.ms().begin());
}

// ---- Save and load of 1,000 entities

constexpr int SAVES = 20;

// A save is the game's WriteLevel and WriteGame. A load is all that the game does when an engine loads: its
// Shutdown and Init, ReadGame, the spawning of the map, the two frames that settle it, and ReadLevel.

void save_and_load(benchmark::State& state)
{
    Stage stage;
    stage.enable_saves();
    stage.start(resting_entities());
    stage.join("Player", {-1900, -1900, FLOOR_Z}, {0, 0, FLOOR_Z});
    stage.run_frames(SETTLING_FRAMES);
    state.counters["entities"] = stage.entities_in_use();

    std::vector<double> save_ms;
    std::vector<double> load_ms;
    std::vector<double> clock_ms;
    for (auto _ : state) {
        const Cost saving = stage.measure([&] { stage.server().save("bench"); });
        const Cost loading = stage.measure([&] { stage.server().load("bench"); });
        state.SetIterationTime((saving.module_ms + loading.module_ms) / 1000);
        save_ms.push_back(saving.module_ms);
        load_ms.push_back(loading.module_ms);
        clock_ms.push_back(saving.clock_ms + loading.clock_ms);
    }
    state.counters["clock_us"] = median_of(clock_ms) * 1000; // taken off a save and a load
    state.counters["save_us"] = median_of(save_ms) * 1000;
    state.counters["load_us"] = median_of(load_ms) * 1000;
    state.counters["entities_after"] = stage.entities_in_use();
}

void frame_scene(benchmark::internal::Benchmark* scene)
{
    scene->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(entities_at_rest)->Name("1,000 entities at rest")->Apply(frame_scene);
BENCHMARK(players_firing)->Name("16 players, all firing")->Apply(frame_scene);
BENCHMARK_CAPTURE(monsters_fighting, fifty, 50)->Name("50 monsters fighting 4 players")->Apply(frame_scene);
BENCHMARK_CAPTURE(monsters_fighting, two_hundred, 200)
    ->Name("200 monsters fighting 4 players")
    ->Apply(frame_scene);
BENCHMARK(napalm_and_nukes)->Name("napalm and nukes among 100 burning monsters")->Apply(frame_scene);
BENCHMARK(save_and_load)
    ->Name("save and load of 1,000 entities")
    ->Iterations(SAVES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
