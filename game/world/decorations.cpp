/*
 * Places scenery models and steps their animations. Spawn functions pair a constant Prop with a
 * starting frame and a think; looping props then reschedule themselves through step_loop for as
 * long as they exist. The dish and the commander's body instead wait for a use, play their frames
 * once and stop by not scheduling another think. The current frame in the entity state is the only
 * progress kept.
 */
#include "game/world/decorations.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/world/setup.h"

namespace {

constexpr const char* MODEL_BANNER = "models/objects/banner/tris.md2";

// Props that leave out solid take the default from Prop; those that name SOLIDITY_NONE do not
// block.
constexpr Prop VIEWTHING{
    .model = MODEL_BANNER, .mins = {-16, -16, -24}, .maxs = {16, 16, 32}, .renderfx = RENDER_INTERPOLATE};
constexpr Prop BANNER{.model = MODEL_BANNER, .solid = SOLIDITY_NONE};
constexpr Prop BLACK_HOLE{.model = "models/objects/black/tris.md2",
                          .solid = SOLIDITY_NONE,
                          .mins = {-64, -64, 0},
                          .maxs = {64, 64, 8},
                          .renderfx = RENDER_TRANSLUCENT};
constexpr Prop TANK{.model = "models/monsters/tank/tris.md2", .mins = {-32, -32, -16}, .maxs = {32, 32, 32}};
constexpr Prop CHICK{.model = "models/monsters/bitch/tris.md2", .mins = {-32, -32, 0}, .maxs = {32, 32, 32}};
constexpr Prop DISH{
    .model = "models/objects/satellite/tris.md2", .mins = {-64, -64, 0}, .maxs = {64, 64, 128}};
constexpr Prop COMMANDER{.model = "models/monsters/commandr/tris.md2",
                         .mins = {-32, -32, 0},
                         .maxs = {32, 32, 48},
                         .renderfx = RENDER_INTERPOLATE};

// Both ends are shown: {0, 6} plays seven frames before it wraps.
struct FrameLoop {
    int first;
    int last;
};

constexpr FrameLoop VIEWTHING_LOOP{0, 6};
constexpr FrameLoop BANNER_LOOP{0, 15};
constexpr FrameLoop BLACK_HOLE_LOOP{0, 18};
constexpr FrameLoop TANK_LOOP{254, 292};
constexpr FrameLoop CHICK_LOOP{208, 246};
constexpr FrameLoop CHICK2_LOOP{248, 286};

constexpr int FRAME_DISH_TURNED = 37;
constexpr int FRAME_COMMANDER_LANDS = 22;
constexpr int FRAME_COMMANDER_FALLEN = 24;

constexpr const char* SOUND_COMMANDER_THUD = "tank/thud.wav";
constexpr const char* SOUND_COMMANDER_PAIN = "tank/pain.wav";

// Checks only the upper end, so the frame must start inside the loop. A tank at 292 goes back to
// 254, but one started at 0 would first run through every frame up to 292.
void step_loop(GameEntity* self, FrameLoop loop)
{
    self->s.frame = self->s.frame < loop.last ? self->s.frame + 1 : loop.first;
    think_again(self);
}

// Sets the starting frame that step_loop relies on. The delay applies to the first think only;
// later ones are scheduled by the think itself.
void place_animated(GameEntity* self, const Prop& prop, int frame, Saved<Think> think,
                    float delay = 2 * FRAME_TIME)
{
    self->s.frame = frame;
    set_think(self, think, delay);
    place_prop(self, prop);
}

void TH_viewthing(GameEntity* self)
{
    step_loop(self, VIEWTHING_LOOP);
}

void misc_blackhole_think(GameEntity* self)
{
    step_loop(self, BLACK_HOLE_LOOP);
}

void misc_blackhole_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // Using the black hole removes it, which also ends its loop.
    G_FreeEdict(self);
}

void misc_banner_think(GameEntity* self)
{
    step_loop(self, BANNER_LOOP);
}

void misc_eastertank_think(GameEntity* self)
{
    step_loop(self, TANK_LOOP);
}

void misc_easterchick_think(GameEntity* self)
{
    step_loop(self, CHICK_LOOP);
}

void misc_easterchick2_think(GameEntity* self)
{
    step_loop(self, CHICK2_LOOP);
}

void misc_satellite_dish_think(GameEntity* self)
{
    // Counts before testing: the step from 36 to 37 shows the last frame and schedules nothing
    // more.
    if (++self->s.frame < FRAME_DISH_TURNED)
        think_again(self);
}

void misc_satellite_dish_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // Every use starts from frame 0, even when the dish is halfway through its turn.
    self->s.frame = 0;
    set_think(self, saved<misc_satellite_dish_think, NEEDS_THINK>);
}

void commander_body_think(GameEntity* self)
{
    // Tested for equality so that the thud sounds once, on frame 22, while the fall goes on to
    // frame 24.
    if (++self->s.frame == FRAME_COMMANDER_LANDS)
        play_sound(self, CHANNEL_BODY, SOUND_COMMANDER_THUD);
    if (self->s.frame < FRAME_COMMANDER_FALLEN)
        think_again(self);
}

void commander_body_use(GameEntity* self, GameEntity*, GameEntity*)
{
    set_think(self, saved<commander_body_think, NEEDS_THINK>);
    play_sound(self, CHANNEL_BODY, SOUND_COMMANDER_PAIN);
}

// Runs once, half a second after the spawn. Until then the body keeps the movement type that its
// placing gave it.
void commander_body_drop(GameEntity* self)
{
    self->movetype = MOVE_TOSS;
    self->s.origin.z += 2;
}

} // namespace

void SP_viewthing(GameEntity* self)
{
    gi.dprintf("viewthing spawned\n");
    place_animated(self, VIEWTHING, VIEWTHING_LOOP.first, saved<TH_viewthing>, 0.5F);
}

void SP_misc_banner(GameEntity* self)
{
    // The + 1 lets the last frame, 15, be drawn as well. Random starts keep neighbouring banners
    // from waving in step.
    place_animated(self, BANNER, random_below(BANNER_LOOP.last + 1), saved<misc_banner_think>, FRAME_TIME);
}

void SP_misc_blackhole(GameEntity* self)
{
    self->use = saved<misc_blackhole_use>;
    place_animated(self, BLACK_HOLE, BLACK_HOLE_LOOP.first, saved<misc_blackhole_think>);
}

void SP_misc_eastertank(GameEntity* self)
{
    place_animated(self, TANK, TANK_LOOP.first, saved<misc_eastertank_think>);
}

void SP_misc_easterchick(GameEntity* self)
{
    place_animated(self, CHICK, CHICK_LOOP.first, saved<misc_easterchick_think>);
}

void SP_misc_easterchick2(GameEntity* self)
{
    // Same model and box as the other chick; only the frames differ, 248 to 286.
    place_animated(self, CHICK, CHICK2_LOOP.first, saved<misc_easterchick2_think>);
}

void SP_misc_satellite_dish(GameEntity* self)
{
    // No think is set here, so the dish stands still until it is used.
    self->use = saved<misc_satellite_dish_use>;
    place_prop(self, DISH);
}

void SP_monster_commander_body(GameEntity* self)
{
    self->model = COMMANDER.model;
    self->use = saved<commander_body_use>;
    self->takes_damage = TAKEDMG_YES;
    self->flags = ENTFLAG_GODMODE;
    place_prop(self, COMMANDER);
    precache_sounds({SOUND_COMMANDER_THUD, SOUND_COMMANDER_PAIN});
    // The think serves the drop first; commander_body_use later gives it to the falling animation.
    set_think(self, saved<commander_body_drop>, 0.5F);
}
