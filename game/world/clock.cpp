// A clock's health is the number of seconds that it shows, its wait the number at which it is done, and its
// enemy the string that it writes to.
#include "game/world/clock.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/targets.h"
#include "game/world/paths.h"
#include "game/world/setup.h"

#include <cstring>
#include <ctime>
#include <initializer_list>

namespace {

constexpr std::uint32_t TIMER_START_ON = 1;

constexpr std::uint32_t CLOCK_COUNTS_UP = 1;
constexpr std::uint32_t CLOCK_COUNTS_DOWN = 2;
constexpr std::uint32_t CLOCK_START_OFF = 4;
constexpr std::uint32_t CLOCK_RESTARTS = 8;

enum ClockStyle { CLOCKSTYLE_SECONDS, CLOCKSTYLE_MINUTES, CLOCKSTYLE_HOURS };

constexpr std::size_t CLOCK_TEXT_SIZE = 16;
constexpr int MINUTE = 60; // seconds
constexpr int HOUR = 60 * MINUTE;

// A character brush has a frame for each of these, and then a blank one.
constexpr std::string_view GLYPHS = "0123456789-:";
constexpr int FRAME_BLANK = GLYPHS.size();

void rearm_timer(GameEntity* self, float extra_delay)
{
    think_again(self, extra_delay + self->wait + random_signed() * self->random);
}

void func_timer_think(GameEntity* self)
{
    G_UseTargets(self, self->activator);
    if (self->inuse)
        rearm_timer(self, 0);
}

void func_timer_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    self->activator = activator;
    if (self->think_time != 0)
        self->think_time = 0;
    else if (self->delay != 0)
        think_again(self, self->delay);
    else
        func_timer_think(self);
}

// A level that is loaded gives a text no more room than it fills. So the old block serves only for a text
// that is no longer than the one in it; the strings that show it may still point there, so it is never freed.
void set_clock_text(GameEntity* self, std::string_view text)
{
    text = text.substr(0, CLOCK_TEXT_SIZE - 1);
    const bool fits = text.size() <= std::strlen(or_empty(self->message));
    char* block = fits ? const_cast<char*>(self->message)
                       : static_cast<char*>(gi.TagMalloc(CLOCK_TEXT_SIZE, MEMTAG_LEVEL));
    copy_text({block, text.size() + 1}, text);
    self->message = block;
}

// Turns the blank that a number below 10 leaves at each of these places into a zero. From 100 on, the first
// number pushes a colon onto the place, and the blank that then follows the colon stays.
void set_clock_digits(GameEntity* self, const char* text, std::initializer_list<std::size_t> places)
{
    char digits[CLOCK_TEXT_SIZE];
    copy_text(digits, text);
    for (const std::size_t place : places) {
        if (digits[place] == ' ')
            digits[place] = '0';
    }
    set_clock_text(self, digits);
}

void set_minutes_text(GameEntity* self, int minutes, int seconds)
{
    set_clock_digits(self, va("%2i:%2i", minutes, seconds), {3});
}

void set_hours_text(GameEntity* self, int hours, int minutes, int seconds)
{
    set_clock_digits(self, va("%2i:%2i:%2i", hours, minutes, seconds), {3, 6});
}

void func_clock_format(GameEntity* self)
{
    const int seconds = self->health;
    if (self->style == CLOCKSTYLE_SECONDS)
        set_clock_text(self, va("%2i", seconds));
    else if (self->style == CLOCKSTYLE_MINUTES)
        set_minutes_text(self, seconds / MINUTE, seconds % MINUTE);
    else if (self->style == CLOCKSTYLE_HOURS)
        set_hours_text(self, seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

void tick(GameEntity* self)
{
    if (self->spawnflags & (CLOCK_COUNTS_UP | CLOCK_COUNTS_DOWN)) {
        func_clock_format(self);
        self->health = truncated(self->health + (self->spawnflags & CLOCK_COUNTS_UP ? 1.0 : -1.0));
        return;
    }
    const std::time_t now = std::time(nullptr);
    if (const std::tm* local = std::localtime(&now))
        set_hours_text(self, local->tm_hour, local->tm_min, local->tm_sec);
}

void reset_clock(GameEntity* self)
{
    self->activator = nullptr;
    if (self->spawnflags & CLOCK_COUNTS_UP) {
        self->health = 0;
        self->wait = static_cast<float>(self->count);
    } else if (self->spawnflags & CLOCK_COUNTS_DOWN) {
        self->health = self->count;
        self->wait = 0;
    }
}

bool has_run_out(const GameEntity* self)
{
    const auto seconds = static_cast<float>(self->health);
    return ((self->spawnflags & CLOCK_COUNTS_UP) && seconds > self->wait) ||
           ((self->spawnflags & CLOCK_COUNTS_DOWN) && seconds < self->wait);
}

// True when the clock goes straight on to its next round.
bool finish_round(GameEntity* self)
{
    // Its text is no message for the activator.
    const char* text = self->message;
    self->message = nullptr;
    use_pathtarget(self, self->activator);
    if (!self->inuse)
        return false;
    self->message = text;

    if (!(self->spawnflags & CLOCK_RESTARTS))
        return false;
    reset_clock(self);
    return !(self->spawnflags & CLOCK_START_OFF);
}

void func_clock_think(GameEntity* self)
{
    if (!still_targets(self, self->enemy))
        self->enemy = entities_named(self->target).first();
    GameEntity* display = self->enemy;
    if (!display)
        return;

    tick(self);
    display->message = self->message;
    if (display->use)
        display->use(display, self, self);

    if (self->inuse && (!has_run_out(self) || finish_round(self)))
        think_again(self, 1);
}

void func_clock_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    if (!(self->spawnflags & CLOCK_RESTARTS))
        self->use = nullptr;
    if (self->activator)
        return;
    self->activator = activator;
    func_clock_think(self);
}

// Positions count from 1.
int glyph_frame(std::string_view text, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > text.size())
        return FRAME_BLANK;
    const std::size_t frame = GLYPHS.find(text[position - 1]);
    return frame == GLYPHS.npos ? FRAME_BLANK : static_cast<int>(frame);
}

void target_string_use(GameEntity* self, GameEntity*, GameEntity*)
{
    for (GameEntity* character : team_from(self->teammaster)) {
        if (character->count)
            character->s.frame = glyph_frame(or_empty(self->message), character->count);
    }
}

} // namespace

void SP_func_timer(GameEntity* self)
{
    default_to(self->wait, 1);
    self->use = saved<func_timer_use, NEEDS_THINK>;
    self->think = saved<func_timer_think, NEEDS_THINK>;
    self->svflags = SVFLAG_NOCLIENT;
    if (self->random >= self->wait) {
        self->random = self->wait - FRAME_TIME;
        gi.dprintf("func_timer at %s has random >= wait\n", vtos(self->s.origin));
    }
    if (self->spawnflags & TIMER_START_ON) {
        rearm_timer(self, 1 + st.pausetime + self->delay);
        self->activator = self;
    }
}

void SP_func_clock(GameEntity* self)
{
    if (!self->target) {
        reject(self, "with no target");
        return;
    }
    if ((self->spawnflags & CLOCK_COUNTS_DOWN) && !self->count) {
        reject(self, "with no count");
        return;
    }
    if (self->spawnflags & CLOCK_COUNTS_UP)
        default_to(self->count, HOUR);
    reset_clock(self);
    self->message = "";

    self->think = saved<func_clock_think>;
    if (self->spawnflags & CLOCK_START_OFF)
        self->use = saved<func_clock_use, NEEDS_THINK>;
    else
        think_again(self, 1);
}

void SP_target_character(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    self->s.frame = FRAME_BLANK;
    gi.linkentity(self);
}

void SP_target_string(GameEntity* self)
{
    self->message = or_empty(self->message);
    self->use = saved<target_string_use>;
}
