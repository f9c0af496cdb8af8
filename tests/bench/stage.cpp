// The benchmark's stage on top of host::Server.
//
// The module's time in a step is the time inside its calls (host/service_clock.h), less the time inside the
// services that it called, less the clock's share: about one reading of the clock for every service call,
// and the timer and jump buffer of every call into the game, which fall on the game's side of the timer and
// which the game would not spend without the benchmark. Both shares are measured on empty calls, where no
// work of the game overlaps the reading of the clock: in a real frame they are likely smaller.
#include "tests/bench/stage.h"

#include "game/records/client.h"
#include "host/game_call.h"
#include "host/geometry.h"
#include "host/service_clock.h"
#include "tests/bench/heap_counter.h"
#include "tests/support/room.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr unsigned SEED = 1; // of the game's rand(), so that a scene is the same game every time
constexpr int COMMANDS_PER_FRAME = 4;
constexpr std::uint8_t LIGHT_LEVEL = 128;

constexpr std::string_view WORLD = R"(
    { classname worldspawn }
    { classname info_player_start origin "-1984 -1984 24" }
)";

// TagMalloc, counted on its way to the engine's.
const EngineImports* engine_services = nullptr;
EngineImports counted_services;
std::uint64_t tagged_allocation_count = 0;

void* counted_allocate(int size, int tag)
{
    ++tagged_allocation_count;
    return engine_services->TagMalloc(size, tag);
}

GameExports* arm_and_get_game(const EngineImports* imports)
{
    engine_services = imports;
    counted_services = *imports;
    counted_services.TagMalloc = counted_allocate;
    SetExeName("bench");
    return GetGameAPI(&counted_services);
}

std::string fresh_directory()
{
    std::string pattern = (fs::temp_directory_path() / "velkor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Can't make a directory for the bench");
    return pattern;
}

double milliseconds(std::uint64_t ticks)
{
    return std::chrono::duration<double, std::milli>(host::ServiceClock::duration_of(ticks)).count();
}

// What the counters stand at.
struct Reading {
    std::uint64_t in_game;
    std::uint64_t in_services;
    std::uint64_t service_calls;
    std::uint64_t game_calls;
    std::uint64_t heap_allocations;
    std::uint64_t tagged_allocations;

    static Reading now()
    {
        const host::ServiceClock& clock = host::service_clock();
        return {clock.in_game,    clock.in_services,       clock.service_calls,
                clock.game_calls, game_heap_allocations(), tagged_allocation_count};
    }

    Cost since(const Reading& before) const
    {
        const std::uint64_t calls = service_calls - before.service_calls;
        const std::uint64_t entries = game_calls - before.game_calls;
        const double game_ms = milliseconds(in_game - before.in_game);
        const double services_ms = milliseconds(in_services - before.in_services);
        const double clock_ms =
            static_cast<double>(calls) * clock_share_ms() + static_cast<double>(entries) * entry_share_ms();
        return {.module_ms = game_ms - services_ms - clock_ms,
                .clock_ms = clock_ms,
                .service_calls = calls,
                .game_calls = entries,
                .heap_allocations = heap_allocations - before.heap_allocations,
                .tagged_allocations = tagged_allocations - before.tagged_allocations};
    }
};

} // namespace

Cost& Cost::operator+=(const Cost& other)
{
    module_ms += other.module_ms;
    clock_ms += other.clock_ms;
    service_calls += other.service_calls;
    game_calls += other.game_calls;
    heap_allocations += other.heap_allocations;
    tagged_allocations += other.tagged_allocations;
    return *this;
}

// An empty timed service, many times over, inside a pretended call of the game: the time of the loop that
// the timers did not count as the services' is the game's share. The least of a few tries is the least
// disturbed by the rest of the machine.
double clock_share_ms()
{
    static const double share = [] {
        constexpr int CALLS = 200'000;
        constexpr int TRIES = 5;
        host::ServiceClock& clock = host::service_clock();
        const host::ServiceClock saved = clock;
        clock.running = true;
        ++clock.game_depth;
        double least = HUGE_VAL;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const std::uint64_t services_before = clock.in_services;
            const std::uint64_t start = host::ServiceClock::now();
            for (int call = 0; call < CALLS; ++call)
                const host::ServiceTimer timer;
            const std::uint64_t loop = host::ServiceClock::now() - start;
            least = std::min(least, milliseconds(loop - (clock.in_services - services_before)) / CALLS);
        }
        clock = saved;
        return least;
    }();
    return share;
}

// An empty call into the game, many times over: all of its time is the way in and out, which the timer
// counts as the game's.
double entry_share_ms()
{
    static const double share = [] {
        constexpr int CALLS = 200'000;
        constexpr int TRIES = 5;
        host::ServiceClock& clock = host::service_clock();
        const host::ServiceClock saved = clock;
        clock.running = true;
        const std::function<void()> nothing = [] {};
        double least = HUGE_VAL;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const std::uint64_t in_game_before = clock.in_game;
            for (int call = 0; call < CALLS; ++call)
                host::call_game(nothing);
            least = std::min(least, milliseconds(clock.in_game - in_game_before) / CALLS);
        }
        clock = saved;
        return least;
    }();
    return share;
}

std::string entity_line(std::string_view classname, Vec3 origin, float angle)
{
    std::array<char, 160> line{};
    std::snprintf(line.data(), line.size(), "{ classname %.*s origin \"%g %g %g\" angle %g }\n",
                  static_cast<int>(classname.size()), classname.data(), origin.x, origin.y, origin.z, angle);
    return line.data();
}

Stage::Stage()
    : directory_(fresh_directory()),
      server_(arm_and_get_game, {.find_map = [this](const std::string&) { return map_text_; }})
{
    std::srand(SEED);
    set("basedir", directory_);
    set("game", "velkor");
    fs::create_directory(fs::path(directory_) / "velkor");
    server_.engine().recorder.enabled = false;
    clock_share_ms();
    entry_share_ms();
    host::service_clock().running = true;
}

Stage::~Stage()
{
    host::service_clock().running = false;
    try {
        server_.shut_down();
    } catch (const host::FatalError&) {
        // Nothing more is asked of it.
    }
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

void Stage::set(const std::string& variable, const std::string& value)
{
    server_.engine().variables.force(variable, value);
}

void Stage::enable_saves()
{
    server_.options.save_directory = fs::path(directory_) / "save";
}

void Stage::start(std::string_view entities)
{
    map_text_ = std::string(CLOSED_ROOM) + std::string(WORLD) + std::string(entities);
    controls_.clear();
    server_.new_game("bench");
    all_frames_ = {};
}

int Stage::join(const std::string& name, Vec3 origin, Vec3 looking_at)
{
    const host::Admission admission =
        server_.connect("\\name\\" + name + "\\skin\\male/grunt\\hand\\2\\fov\\90");
    if (!admission.slot)
        throw std::runtime_error(name + " was refused: " + admission.refusal);
    const int slot = admission.slot;
    server_.begin(slot);

    GameEntity* player = entity(slot);
    player->s.origin = player->s.old_origin = origin;
    player->velocity = {};
    player->client->prevvelocity = {}; // or the stop would count as a fall
    server_.engine().world.links.link(slot);

    const Vec3 eye = origin + Vec3{0, 0, static_cast<float>(player->eye_height)};
    const Vec3 angles = host::angles_of(looking_at - eye);
    ClientRecord& client = *player->client;
    client.ps.viewangles = client.aimangles = angles;
    player->s.angles[YAW] = angles[YAW];
    controls_[slot] = {.msec = host::FRAME_MSEC / COMMANDS_PER_FRAME,
                       .angles = host::command_angles(angles, client.ps.pmove),
                       .lightlevel = LIGHT_LEVEL};
    return slot;
}

void Stage::command(int slot, std::string_view line)
{
    server_.command(slot, line);
}

void Stage::hold_attack(int slot)
{
    controls_.at(slot).buttons = BUTTON_ATTACK | BUTTON_ANY;
}

int Stage::count(const std::function<bool(const GameEntity&)>& wanted) const
{
    int found = 0;
    for (int slot = 0; slot < entity_slots(); ++slot) {
        const GameEntity& ent = *entity(slot);
        found += ent.inuse && wanted(ent) ? 1 : 0;
    }
    return found;
}

int Stage::entities_in_use() const
{
    return count([](const GameEntity&) { return true; });
}

Cost Stage::run_frame()
{
    const Cost cost = measure([&] {
        for (const auto& [slot, cmd] : controls_) {
            for (int sent = 0; sent < COMMANDS_PER_FRAME; ++sent)
                server_.think(slot, cmd);
        }
        server_.run_frame();
    });
    all_frames_ += cost;
    return cost;
}

void Stage::run_frames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        run_frame();
}

Cost Stage::measure(const std::function<void()>& action)
{
    const Reading before = Reading::now();
    action();
    return Reading::now().since(before);
}
