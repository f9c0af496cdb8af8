// A light style is a text of brightnesses, from 'a' (dark) over 'm' (normal) to 'z'.
#include "game/world/lights.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/world/setup.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t LIGHT_OFF = 1;
constexpr std::uint32_t RAMP_REVERSES = 1;

// SP_light leaves lights with a style below this without a use, so they cannot be switched.
constexpr int FIRST_SWITCHABLE_STYLE = 32;
constexpr char DARKEST = 'a';
constexpr char NORMAL = 'm';
constexpr char BRIGHTEST = 'z';

// A text of one letter is a steady brightness. It belongs to the style, so all lights of that
// style change together, and a style outside the range is ignored.
void set_brightness(const GameEntity* light, char brightness)
{
    const char text[] = {brightness, '\0'};
    if (light->style >= 0 && light->style < CONFIG_RANGE)
        gi.configstring(CONFIG_LIGHT_STYLES + light->style, text);
}

void show_switch_state(const GameEntity* self)
{
    set_brightness(self, self->spawnflags & LIGHT_OFF ? DARKEST : NORMAL);
}

// The flag holds the present state, not just the one that the map asked for.
void light_switch_use(GameEntity* self, GameEntity*, GameEntity*)
{
    self->spawnflags ^= LIGHT_OFF;
    show_switch_state(self);
}

// A ramp's movedir holds its first brightness, its last and its step in a frame, counted from the darkest.
// Its speed is the seconds that it takes, and its enemy the light.
void target_lightramp_think(GameEntity* self)
{
    if (!still_targets(self, self->enemy))
        return;
    Vec3& ramp = self->movedir;
    // Times are fractions, so the count is rounded to a whole frame to keep a small error from
    // shifting the brightness.
    const float frames = std::round((level.level_time - self->time_mark) * FRAMES_PER_SECOND);
    // For the ramp "am" over 2 seconds, one second in gives 'a' + 0 + 6, which is 'g'.
    const int brightness = truncated(DARKEST + ramp.x + frames * ramp.z);
    set_brightness(self->enemy, static_cast<char>(std::clamp<int>(brightness, DARKEST, BRIGHTEST)));

    if (frames / FRAMES_PER_SECOND < self->speed) {
        think_again(self);
    } else if (self->spawnflags & RAMP_REVERSES) {
        std::swap(ramp.x, ramp.y);
        ramp.z = -ramp.z;
    }
}

// If several lights share the name, the last one found is taken. Other targets are reported and
// passed over.
GameEntity* find_ramped_light(const GameEntity* self)
{
    GameEntity* light = nullptr;
    for (GameEntity* target : entities_named(self->target)) {
        if (is_class(target, "light")) {
            light = target;
            continue;
        }
        gi.dprintf("%s at %s ", self->classname, vtos(self->s.origin));
        gi.dprintf("target %s (%s at %s) is not a light\n", self->target, or_empty(target->classname),
                   vtos(target->s.origin));
    }
    return light;
}

void target_lightramp_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // The light is looked up at the first use, when the map's entities are in place, and again if
    // it has gone since. A ramp that finds none removes itself.
    if (!still_targets(self, self->enemy))
        self->enemy = find_ramped_light(self);
    if (!self->enemy) {
        gi.dprintf("%s target %s not found at %s\n", self->classname, self->target, vtos(self->s.origin));
        G_FreeEdict(self);
        return;
    }
    self->time_mark = level.level_time;
    target_lightramp_think(self);
}

// Two different letters from 'a' to 'z'. Equal ones would give a step of 0 and a ramp that changes
// nothing.
bool is_ramp(std::string_view text)
{
    return text.size() == 2 && text[0] != text[1] &&
           std::ranges::all_of(text, [](char letter) { return letter >= DARKEST && letter <= BRIGHTEST; });
}

} // namespace

void SP_light(GameEntity* self)
{
    // The map's own lighting holds a light that nothing switches.
    if (!self->targetname) {
        G_FreeEdict(self);
        return;
    }
    if (freed_in_deathmatch(self) || self->style < FIRST_SWITCHABLE_STYLE)
        return;
    self->use = saved<light_switch_use>;
    show_switch_state(self);
}

void SP_light_mine1(GameEntity* self)
{
    place_prop(self, {.model = "models/objects/minelite/light1/tris.md2"});
}

void SP_light_mine2(GameEntity* self)
{
    place_prop(self, {.model = "models/objects/minelite/light2/tris.md2"});
}

void SP_target_lightramp(GameEntity* self)
{
    const char* ramp = or_empty(self->message);
    // A speed of 0 has to be turned away here, because the step below is divided by it.
    if (!is_ramp(ramp) || self->speed == 0) {
        gi.dprintf("target_lightramp has bad ramp (%s) at %s\n", ramp, vtos(self->s.origin));
        G_FreeEdict(self);
        return;
    }
    if (freed_in_deathmatch(self))
        return;
    if (!self->target) {
        reject(self, "with no target");
        return;
    }

    self->svflags |= SVFLAG_NOCLIENT;
    self->use = saved<target_lightramp_use>;
    self->think = saved<target_lightramp_think>;
    const auto first = static_cast<float>(ramp[0] - DARKEST);
    const auto last = static_cast<float>(ramp[1] - DARKEST);
    // "am" over 2 seconds becomes 0, 12 and a step of 6 divided by the frames in a second.
    self->movedir = {first, last, (last - first) / (self->speed * FRAMES_PER_SECOND)};
}
